#pragma once

#include "analysis/byte_plane.h"

#include <opencv2/core.hpp>

namespace kg {

// The plane's pixels seen by OpenCV without a copy.
inline cv::Mat matOf(BytePlane& plane)
{
    return cv::Mat(plane.height, plane.width, CV_8U, plane.values.data());
}

// Read only: for OpenCV's inputs.
inline const cv::Mat matOf(const BytePlane& plane)
{
    return cv::Mat(plane.height, plane.width, CV_8U, const_cast<std::uint8_t*>(plane.values.data()));
}

} // namespace kg
