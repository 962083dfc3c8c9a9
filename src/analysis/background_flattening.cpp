#include "analysis/background_flattening.h"

#include "analysis/opencv_plane.h"

#include <algorithm>
#include <cmath>
#include <opencv2/imgproc.hpp>
#include <vector>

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

    // Each column's place in the small copy, worked out once for all rows.
    const double scaleX = static_cast<double>(smallWidth) / plane.width;
    const double scaleY = static_cast<double>(smallHeight) / plane.height;
    std::vector<int> leftColumn(static_cast<std::size_t>(plane.width));
    std::vector<float> rightShare(static_cast<std::size_t>(plane.width));
    for (int x = 0; x < plane.width; ++x) {
        const double sx = std::clamp((x + 0.5) * scaleX - 0.5, 0.0, smallWidth - 1.0);
        leftColumn[static_cast<std::size_t>(x)] = std::min(static_cast<int>(sx), std::max(0, smallWidth - 2));
        rightShare[static_cast<std::size_t>(x)] =
            static_cast<float>(sx - leftColumn[static_cast<std::size_t>(x)]);
    }
    std::vector<float> levels(static_cast<std::size_t>(smallWidth));
    for (int y = 0; y < plane.height; ++y) {
        const double sy = std::clamp((y + 0.5) * scaleY - 0.5, 0.0, smallHeight - 1.0);
        const int y0 = static_cast<int>(sy);
        const int y1 = std::min(y0 + 1, smallHeight - 1);
        const auto fy = static_cast<float>(sy - y0);
        const float* above = background.ptr<float>(y0);
        const float* below = background.ptr<float>(y1);
        for (int x = 0; x < smallWidth; ++x)
            levels[static_cast<std::size_t>(x)] = above[x] + (below[x] - above[x]) * fy;
        std::uint8_t* row = plane.row(y);
        const float offset = parameters.baseline + 0.5f;
        for (int x = 0; x < plane.width; ++x) {
            const auto x0 = static_cast<std::size_t>(leftColumn[static_cast<std::size_t>(x)]);
            const std::size_t x1 = std::min(x0 + 1, static_cast<std::size_t>(smallWidth - 1));
            const float level =
                levels[x0] + (levels[x1] - levels[x0]) * rightShare[static_cast<std::size_t>(x)];
            row[x] = static_cast<std::uint8_t>(std::clamp(row[x] - level + offset, 0.0f, 255.0f));
        }
    }
    if (parameters.noiseSigma > 0)
        cv::GaussianBlur(full, full, cv::Size(0, 0), parameters.noiseSigma, 0, cv::BORDER_REPLICATE);
}

} // namespace kg
