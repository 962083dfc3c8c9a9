#include "view/fit_zoom.h"

#include "view/zoom.h"

namespace kg {

int fitZoomLevel(QSize image, const ViewArea& area)
{
    const std::int64_t width = area.W - area.VW;
    const std::int64_t height = area.H - area.S;
    const auto fits = [&](int level) {
        const float factor = zoomFactorOf(level);
        return zoomedExtent(image.width(), factor) <= width && zoomedExtent(image.height(), factor) <= height;
    };
    // Down the ladder from its top, so the first that fits is the largest.
    int level = highestZoomLevel;
    while (!fits(level)) {
        const int smaller = zoomedOut(level);
        if (smaller == level)
            break;
        level = smaller;
    }
    return level;
}

} // namespace kg
