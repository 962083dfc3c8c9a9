#include "commands/zoom_commands.h"

#include "commands/repaint.h"
#include "view/zoom.h"

namespace kg {

namespace {

void stepZoom(Document& doc, Services& services, int (*step)(int), const PointF* anchor = nullptr)
{
    ViewState& view = doc.view;
    view.PreviousZoomLevel = view.ZoomLevel;
    const int level = step(view.ZoomLevel);
    if (level == view.ZoomLevel)
        return;
    view.ZoomLevel = level;
    if (anchor != nullptr)
        redrawAbout(doc, services, view.ZoomLevel, view.PreviousZoomLevel, *anchor);
    else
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

void zoomAbout(Document& doc, Services& services, int step, PointF viewPoint)
{
    if (!doc.project.ImageOpen || step == 0)
        return;
    const ViewState& view = doc.view;
    const PointF onScreen{viewPoint.x + view.ViewLeft, viewPoint.y + view.ViewTop};
    stepZoom(doc, services, step > 0 ? zoomedIn : zoomedOut, &onScreen);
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
