#pragma once

#include "view/scroll_layout.h"

#include <QSize>

namespace kg {

// The largest level of the zoom ladder at which a picture of `image` pixels fits `area`
// without either scroll bar, by the window layout's own rules: it is no wider than the
// area less the vertical bar's width and no taller than the area above the status bar.
// 1:6 when even that does not fit.
int fitZoomLevel(QSize image, const ViewArea& area);

} // namespace kg
