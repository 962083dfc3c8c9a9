#pragma once

#include "view/canvas.h"
#include "view/display_levels.h"

#include <QImage>
#include <QPoint>

namespace kg {

// Paints the stretch of the view whose top-left corner is view point `origin` into the
// whole of `target` (32-bit RGB): white, the bitmap scaled to `zoomFactor` with each
// image pixel shown through `display` (unless the canvas leaves it out), then the canvas.
// `bitmap` is 8-bit indexed, 8- or 16-bit grey or 32-bit; only pixels of the target are
// ever written.
void renderView(QImage& target, QPoint origin, const QImage& bitmap, const DisplayLookup& display,
                float zoomFactor, const Canvas& canvas);

// The whole picture at 1:1, bitmap-sized, from a canvas drawn at 1:1, as the user sees
// it: the copy that is written to a file.
QImage renderPicture(const QImage& bitmap, const DisplayLookup& display, const Canvas& canvas);

} // namespace kg
