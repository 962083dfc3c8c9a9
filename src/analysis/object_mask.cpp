#include "analysis/object_mask.h"

#include "analysis/opencv_plane.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <opencv2/imgproc.hpp>

namespace kg {

namespace {

double largestDistance(BytePlane& inside)
{
    cv::Mat distance;
    cv::distanceTransform(matOf(inside), distance, cv::DIST_L2, cv::DIST_MASK_PRECISE, CV_32F);
    double largest = 0;
    cv::minMaxLoc(distance, nullptr, &largest);
    return largest;
}

} // namespace

double medialWidth(const ObjectMask& object, const BytePlane& skeleton)
{
    cv::Mat distance;
    cv::distanceTransform(matOf(object.inside), distance, cv::DIST_L2, cv::DIST_MASK_PRECISE, CV_32F);
    std::vector<float> along;
    for (int y = 0; y < skeleton.height; ++y) {
        const float* row = distance.ptr<float>(y);
        for (int x = 0; x < skeleton.width; ++x) {
            if (skeleton.at(x, y) != 0)
                along.push_back(row[x]);
        }
    }
    if (along.empty())
        return 2 * object.halfWidth;
    std::ranges::nth_element(along, along.begin() + static_cast<std::ptrdiff_t>(along.size() / 2));
    return 2.0 * along[along.size() / 2];
}

ObjectMask solidMask(const ImageObject& object, int imageWidth)
{
    // Wide enough for the closing below, whose radius is under a third of the object's extent.
    const int margin = 3 + (std::min(object.right - object.left, object.bottom - object.top) + 1) * 3 / 10;
    ObjectMask mask;
    mask.left = object.left - margin;
    mask.top = object.top - margin;
    mask.inside =
        BytePlane(object.right - object.left + 1 + 2 * margin, object.bottom - object.top + 1 + 2 * margin);
    const auto width = static_cast<std::uint32_t>(imageWidth);
    for (const std::uint32_t pixel : object.pixels)
        mask.inside.at(static_cast<int>(pixel % width) - mask.left,
                       static_cast<int>(pixel / width) - mask.top) = 1;

    const double rawHalfWidth = largestDistance(mask.inside);
    const int radius = std::max(1, static_cast<int>(std::lround(0.6 * rawHalfWidth)));
    cv::Mat inside = matOf(mask.inside);
    cv::morphologyEx(inside, inside, cv::MORPH_CLOSE,
                     cv::getStructuringElement(cv::MORPH_ELLIPSE, cv::Size(2 * radius + 1, 2 * radius + 1)));
    // Holes are what the outside cannot reach from the crop's corner.
    cv::Mat outside = inside.clone();
    cv::floodFill(outside, cv::Point(0, 0), cv::Scalar(2));
    inside.setTo(1, outside == 0);

    mask.halfWidth = largestDistance(mask.inside);
    mask.area = static_cast<int>(std::accumulate(mask.inside.values.begin(), mask.inside.values.end(), 0));
    return mask;
}

bool insideAt(const ObjectMask& object, PointF at)
{
    const int x = static_cast<int>(std::lround(at.x)) - object.left;
    const int y = static_cast<int>(std::lround(at.y)) - object.top;
    return object.inside.contains(x, y) && object.inside.at(x, y) != 0;
}

double insideFor(const ObjectMask& object, PointF at, PointF direction, double longest)
{
    double reached = 0;
    for (double t = 0.5; t <= longest && insideAt(object, {at.x + direction.x * t, at.y + direction.y * t});
         t += 0.5)
        reached = t;
    return reached;
}

} // namespace kg
