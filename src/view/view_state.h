#pragma once

#include "view/bitmap_header.h"
#include "view/canvas.h"
#include "view/display_levels.h"
#include "view/display_overlays.h"
#include "view/image_file_facts.h"
#include "view/mark_replay.h"

#include <QImage>
#include <optional>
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
    // What the marks on the canvas were drawn from.
    MarkReplay Replayed;

    bool HideOldTracing = false;
    bool HideOldText = false;
    bool TracingOnly = false; // while a copy of the tracing alone is drawn
    // The user's lengths and scale bar, which the tracing copy leaves out.
    DisplayOverlays Overlays;

    ::kg::BitmapHeader BitmapHeader;
    // The project's image at its own size and depth: 8-bit indexed, 8- or 16-bit grey,
    // or 32-bit; never scaled or copied for the display.
    QImage Bitmap;
    // What the image file was and the resolution it states, for the exported copies.
    ImageFileKind SourceKind = ImageFileKind::Bitmap;
    std::optional<FileResolution> SourceResolution;
    // The image's grey levels, the range the screen shows and its lookup table.
    ImageLevels Levels;
    DisplayRange Display;
    DisplayLookup Lookup;

    // The font and colour the next annotation takes; a repaint leaves those of the last one drawn.
    TextStyle TextFont;
};

} // namespace kg
