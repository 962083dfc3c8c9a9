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
// ever written. On a screen of `deviceScale` device pixels per view pixel, `target` and
// `origin` are in device pixels: each image pixel is then an exact block of device
// pixels, and lines and texts are drawn at the device's resolution.
void renderView(QImage& target, QPoint origin, const QImage& bitmap, const DisplayLookup& display,
                float zoomFactor, const Canvas& canvas, int deviceScale = 1);

// The whole picture at 1:1, bitmap-sized, from a canvas drawn at 1:1, as the user sees
// it: the copy that is written to a file.
QImage renderPicture(const QImage& bitmap, const DisplayLookup& display, const Canvas& canvas);

} // namespace kg
