#include "view/scroll_layout.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace kg {

namespace {

// A fractional value written to a scroll bar is rounded halves to even.
int toBarValue(double value)
{
    return static_cast<int>(std::nearbyint(value));
}

// `visible` is the extent of the picture in sight along the bar, which the range leaves out.
void setRange(ScrollBarLayout& bar, int max, int visible, int position)
{
    bar.max = max;
    bar.smallChange = std::abs(max / 16) + 1;
    bar.pageStep = std::max(0, visible);
    bar.value = std::clamp(position, 0, std::max(0, max));
}

} // namespace

FormLayout formResize(const ViewArea& area, QSize picture, QPoint viewPosition, bool ImageOpen,
                      int vScrollHeight)
{
    const auto [W, H, S, VW, HH] = area;
    FormLayout layout;
    int hTop = 0;
    int vLeft = 0;
    if (W - VW < picture.width()) {
        hTop = H - HH - S;
        layout.HScrollOn = true;
        layout.HScroll1.visible = ImageOpen;
    } else {
        hTop = H - S;
    }
    if (H - S < picture.height()) {
        vLeft = W - VW;
        layout.VScrollOn = true;
        layout.VScroll1.visible = ImageOpen;
        if (picture.width() >= vLeft)
            hTop = H - HH - S;
    } else {
        vLeft = W;
    }
    layout.picCamoflage = QRect(vLeft, hTop, VW, HH);
    int vHeight = vScrollHeight;
    if (hTop > 0)
        vHeight = layout.HScroll1.visible ? hTop : H - S;
    layout.HScroll1.geometry = QRect(0, hTop, W - VW, HH);
    layout.VScroll1.geometry = QRect(vLeft, 0, VW, vHeight);
    setRange(layout.HScroll1, picture.width() - vLeft, vLeft, -viewPosition.x());
    setRange(layout.VScroll1, picture.height() - hTop, hTop, -viewPosition.y());
    return layout;
}

ScrollValues autoScrollView(PointF click, const ViewArea& area, QSize picture, QPoint viewPosition,
                            const FormLayout& layout)
{
    const double X = click.x;
    const double Y = click.y;
    const int hMax = std::max(0, layout.HScroll1.max);
    const int vMax = std::max(0, layout.VScroll1.max);
    ScrollValues values{-viewPosition.x(), -viewPosition.y()};
    // Each rule sees the scroll position left by the rules before it.
    double L = viewPosition.x();
    double T = viewPosition.y();
    const double PW = picture.width();
    const double PH = picture.height();

    if (L + X < 0.1 * area.W && L < 0 && layout.HScrollOn) {
        values.h = toBarValue(std::max(0.0, -(L + 0.02 * PW)));
        L = -values.h;
    }
    if (X > 0.9 * (area.W - L - area.VW) && layout.HScrollOn) {
        const double further = -L + 0.02 * PW;
        values.h = further <= hMax ? toBarValue(further) : hMax;
        L = -values.h;
    }
    if (T + Y < 0.1 * area.H && T < 0 && layout.VScrollOn) {
        values.v = toBarValue(std::max(0.0, -(T + 0.02 * PH)));
        T = -values.v;
    }
    if (Y > 0.9 * (area.H - T - area.S - area.HH) && layout.VScrollOn) {
        const double further = -T + 0.02 * PH;
        values.v = further <= vMax ? toBarValue(further) : vMax;
    }
    return values;
}

} // namespace kg
