#pragma once

#include "view/canvas.h"

#include <QImage>
#include <QPoint>

namespace kg {

// Paints the stretch of the view whose top-left corner is view point `origin` into the
// whole of `target` (32-bit RGB): white, the bitmap scaled to `zoomFactor` with each
// image pixel copied unchanged (unless the canvas leaves it out), then the canvas.
// `bitmap` is 8-bit indexed or 32-bit; only pixels of the target are ever written.
void renderView(QImage& target, QPoint origin, const QImage& bitmap, float zoomFactor, const Canvas& canvas);

// The whole picture at 1:1, bitmap-sized, from a canvas drawn at 1:1: the copy that is
// written to a file.
QImage renderPicture(const QImage& bitmap, const Canvas& canvas);

} // namespace kg
