#pragma once

#include "platform/surface.h"

#include <QPoint>
#include <QRect>
#include <QSize>

namespace kg {

// The space the view lays itself out in, in view pixels.
struct ViewArea {
    int W = 0;  // inner width of the window's client area
    int H = 0;  // inner height
    int S = 0;  // height of the status bar inside that area
    int VW = 0; // width of the vertical scroll bar
    int HH = 0; // height of the horizontal scroll bar
};

struct ScrollBarLayout {
    QRect geometry;
    bool visible = false;
    int max = 0; // may fall below 0 when the picture fits; the bar then holds 0
    int smallChange = 1;
    int pageStep = 0; // the visible extent, so the handle shows the share of the picture in sight
    int value = 0;    // the scroll position kept within 0 ... max
};

struct FormLayout {
    ScrollBarLayout HScroll1;
    ScrollBarLayout VScroll1;
    QRect picCamoflage;
    bool HScrollOn = false;
    bool VScrollOn = false;
};

// Places the scroll bars and the square between them for picMain of size `picture`
// shown at `viewPosition` (ViewLeft, ViewTop). `vScrollHeight` is VScroll1's height,
// which a window too short for the horizontal bar leaves as it was.
FormLayout formResize(const ViewArea& area, QSize picture, QPoint viewPosition, bool ImageOpen,
                      int vScrollHeight);

struct ScrollValues {
    int h = 0;
    int v = 0;
};

// The scroll-bar values after a click at `click` on picMain: a click near an edge of the
// visible area scrolls the picture by 2 % of its size towards that edge.
ScrollValues autoScrollView(PointF click, const ViewArea& area, QSize picture, QPoint viewPosition,
                            const FormLayout& layout);

} // namespace kg
