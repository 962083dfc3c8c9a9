#include "analysis/object_signal.h"

#include "analysis/opencv_plane.h"

#include <cmath>
#include <opencv2/imgproc.hpp>

namespace kg {

ObjectSignal::ObjectSignal(const BytePlane& flattened, const ObjectMask& mask, int background, int grow)
    : m_flattened(flattened), m_territory(mask.inside), m_left(mask.left), m_top(mask.top),
      m_background(background)
{
    cv::Mat territory = matOf(m_territory);
    cv::dilate(territory, territory,
               cv::getStructuringElement(cv::MORPH_ELLIPSE, cv::Size(2 * grow + 1, 2 * grow + 1)));
}

double ObjectSignal::pixel(int x, int y) const
{
    if (!m_territory.contains(x - m_left, y - m_top) || m_territory.at(x - m_left, y - m_top) == 0 ||
        !m_flattened.contains(x, y))
        return 0;
    return m_flattened.at(x, y) - m_background;
}

double ObjectSignal::at(PointF point) const
{
    const int x = static_cast<int>(std::floor(point.x));
    const int y = static_cast<int>(std::floor(point.y));
    const double fx = point.x - x;
    const double fy = point.y - y;
    return (pixel(x, y) * (1 - fx) + pixel(x + 1, y) * fx) * (1 - fy) +
           (pixel(x, y + 1) * (1 - fx) + pixel(x + 1, y + 1) * fx) * fy;
}

} // namespace kg
