#include "commands/zoom_commands.h"

#include "commands/repaint.h"
#include "view/zoom.h"

namespace kg {

namespace {

void stepZoom(Document& doc, Services& services, int (*step)(int))
{
    ViewState& view = doc.view;
    view.PreviousZoomLevel = view.ZoomLevel;
    const int level = step(view.ZoomLevel);
    if (level == view.ZoomLevel)
        return;
    view.ZoomLevel = level;
    redraw(doc, services, view.ZoomLevel, view.PreviousZoomLevel);
}

} // namespace

void zoomIn(Document& doc, Services& services)
{
    stepZoom(doc, services, zoomedIn);
}

void zoomOut(Document& doc, Services& services)
{
    stepZoom(doc, services, zoomedOut);
}

void chooseZoomFactor(Document& doc, Services& services)
{
    ViewState& view = doc.view;
    view.PreviousZoomLevel = view.ZoomLevel;
    const std::optional<int> level = services.prompts.zoom.zoomFactor(view.ZoomLevel);
    if (!level)
        return;
    view.ZoomLevel = *level;
    redraw(doc, services, view.ZoomLevel, view.PreviousZoomLevel);
}

} // namespace kg
