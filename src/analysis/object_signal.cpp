#include "analysis/object_signal.h"

#include "analysis/opencv_plane.h"

#include <algorithm>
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

ObjectSignal ObjectSignal::withoutNeighbour(const Polyline& own, const Polyline& other, PointF contact,
                                            double reach) const
{
    ObjectSignal result = *this;
    const int x0 = std::max(0, static_cast<int>(std::floor(contact.x - reach)) - m_left);
    const int x1 = std::min(m_territory.width - 1, static_cast<int>(std::ceil(contact.x + reach)) - m_left);
    const int y0 = std::max(0, static_cast<int>(std::floor(contact.y - reach)) - m_top);
    const int y1 = std::min(m_territory.height - 1, static_cast<int>(std::ceil(contact.y + reach)) - m_top);
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const PointF at{static_cast<double>(x + m_left), static_cast<double>(y + m_top)};
            if (result.m_territory.at(x, y) != 0 && std::hypot(at.x - contact.x, at.y - contact.y) <= reach &&
                distanceTo(other, at) < distanceTo(own, at))
                result.m_territory.at(x, y) = 0;
        }
    }
    return result;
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
