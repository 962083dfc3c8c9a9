#include "commands/zoom_commands.h"

#include "commands/repaint.h"
#include "view/fit_zoom.h"
#include "view/zoom.h"

namespace kg {

namespace {

void zoomTo(Document& doc, Services& services, int level, const PointF* anchor = nullptr)
{
    ViewState& view = doc.view;
    view.PreviousZoomLevel = view.ZoomLevel;
    // The same scale is no change, and levels 1 and -1 are both 1:1.
    if (zoomFactorOf(level) == view.ZoomFactor)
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
    zoomTo(doc, services, zoomedIn(doc.view.ZoomLevel));
}

void zoomOut(Document& doc, Services& services)
{
    zoomTo(doc, services, zoomedOut(doc.view.ZoomLevel));
}

void zoomAbout(Document& doc, Services& services, int step, PointF viewPoint)
{
    if (!doc.project.ImageOpen || step == 0)
        return;
    const ViewState& view = doc.view;
    const PointF onScreen{viewPoint.x + view.ViewLeft, viewPoint.y + view.ViewTop};
    zoomTo(doc, services, step > 0 ? zoomedIn(view.ZoomLevel) : zoomedOut(view.ZoomLevel), &onScreen);
}

void fitToWindow(Document& doc, Services& services)
{
    if (!doc.project.ImageOpen)
        return;
    zoomTo(doc, services, fitZoomLevel(doc.view.Bitmap.size(), services.window.viewArea()));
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
