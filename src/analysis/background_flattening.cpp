#include "analysis/background_flattening.h"

#include "analysis/opencv_plane.h"

#include <algorithm>
#include <cmath>
#include <opencv2/imgproc.hpp>

namespace kg {

void flattenBackground(BytePlane& plane, const FlattenParameters& parameters)
{
    if (plane.values.empty())
        return;
    cv::Mat full = matOf(plane);
    const int longer = std::max(plane.width, plane.height);
    const double factor = std::max(1.0, static_cast<double>(longer) / parameters.reducedSize);
    const int smallWidth = std::max(1, static_cast<int>(std::lround(plane.width / factor)));
    const int smallHeight = std::max(1, static_cast<int>(std::lround(plane.height / factor)));
    cv::Mat background;
    cv::resize(full, background, cv::Size(smallWidth, smallHeight), 0, 0, cv::INTER_AREA);
    background.convertTo(background, CV_32F);
    const int opening = std::max(
        3, static_cast<int>(std::lround(parameters.openingShare * std::max(smallWidth, smallHeight))) | 1);
    cv::morphologyEx(background, background, cv::MORPH_OPEN,
                     cv::getStructuringElement(cv::MORPH_ELLIPSE, cv::Size(opening, opening)));
    cv::GaussianBlur(background, background, cv::Size(0, 0), opening / 4.0, 0, cv::BORDER_REPLICATE);

    const double scaleX = static_cast<double>(smallWidth) / plane.width;
    const double scaleY = static_cast<double>(smallHeight) / plane.height;
    for (int y = 0; y < plane.height; ++y) {
        const double sy = std::clamp((y + 0.5) * scaleY - 0.5, 0.0, smallHeight - 1.0);
        const int y0 = static_cast<int>(sy);
        const int y1 = std::min(y0 + 1, smallHeight - 1);
        const double fy = sy - y0;
        const float* above = background.ptr<float>(y0);
        const float* below = background.ptr<float>(y1);
        std::uint8_t* row = plane.row(y);
        for (int x = 0; x < plane.width; ++x) {
            const double sx = std::clamp((x + 0.5) * scaleX - 0.5, 0.0, smallWidth - 1.0);
            const int x0 = static_cast<int>(sx);
            const int x1 = std::min(x0 + 1, smallWidth - 1);
            const double fx = sx - x0;
            const double level = (above[x0] * (1 - fx) + above[x1] * fx) * (1 - fy) +
                                 (below[x0] * (1 - fx) + below[x1] * fx) * fy;
            row[x] = static_cast<std::uint8_t>(
                std::clamp(std::lround(row[x] - level + parameters.baseline), 0L, 255L));
        }
    }
    if (parameters.noiseSigma > 0)
        cv::GaussianBlur(full, full, cv::Size(0, 0), parameters.noiseSigma, 0, cv::BORDER_REPLICATE);
}

} // namespace kg
