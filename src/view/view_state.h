#pragma once

#include "view/bitmap_header.h"
#include "view/canvas.h"

#include <QImage>
#include <string>

namespace kg {

// What the image view shows and how: the bitmap, the zoom, the scroll position and
// the overlay options. Positions are in view pixels unless a field says otherwise.
struct ViewState {
    int ZoomLevel = 1;
    float ZoomFactor = 1.0f;
    int PreviousZoomLevel = 1;
    std::string ZoomCaption;

    // Where picMain's top-left corner lies in the view area; <= 0 when scrolled.
    int ViewLeft = 0;
    int ViewTop = 0;
    bool HScrollOn = false;
    bool VScrollOn = false;

    // Image-pixel position of the last joined mark the repaint drew.
    float LastMarkX = 0;
    float LastMarkY = 0;

    bool HideOldTracing = false;
    bool HideOldText = false;
    bool TracingOnly = false; // while a copy of the tracing alone is drawn

    ::kg::BitmapHeader BitmapHeader;
    // The project's bitmap at its own size, 8-bit indexed or 32-bit; never scaled.
    QImage Bitmap;

    // The font and colour the next annotation takes; a repaint leaves those of the last one drawn.
    TextStyle TextFont;
};

} // namespace kg
