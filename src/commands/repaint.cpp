#include "commands/repaint.h"

#include "model/number_text.h"
#include "view/redraw_image.h"

#include <cmath>

namespace kg {

namespace {

void redrawKeeping(Document& doc, Services& services, int& newLevel, int oldLevel, const PointF* anchor)
{
    HostWindow& window = services.window;
    ViewState& view = doc.view;
    // The image point at the anchor, before the zoom changes.
    const double before = view.ZoomFactor;
    const PointF kept =
        anchor == nullptr ? PointF{}
                          : PointF{(anchor->x - view.ViewLeft) / before, (anchor->y - view.ViewTop) / before};
    window.setPointer(ViewPointer::Hourglass);
    bool fits = true;
    try {
        fits = redrawImage(view, doc.canvas, doc.set, doc.prefs, newLevel, oldLevel);
    } catch (...) {
        window.setPointer(ViewPointer::CursorStyle);
        throw;
    }
    if (anchor != nullptr) {
        // The window's layout keeps the position within the scroll bars' range.
        const double after = view.ZoomFactor;
        view.ViewLeft = static_cast<int>(std::lround(anchor->x - kept.x * after));
        view.ViewTop = static_cast<int>(std::lround(anchor->y - kept.y * after));
    }
    if (!fits)
        services.prompts.dialogs.message(
            programMessage("Sorry, an error was encountered.  This\nimage file may be too large to magnify.",
                           MessageIcon::Critical));
    if (doc.set.Magnification != -1.0f) {
        const float magnification = static_cast<float>(static_cast<double>(doc.set.Magnification) *
                                                       static_cast<double>(doc.view.ZoomFactor));
        services.status.setText(3,
                                "Mag: " + sevenDigitText(magnification) + " " + doc.view.ZoomCaption + "   ");
    }
    window.pictureChanged();
    window.setPointer(ViewPointer::CursorStyle);
}

} // namespace

void redraw(Document& doc, Services& services, int& newLevel, int oldLevel)
{
    redrawKeeping(doc, services, newLevel, oldLevel, nullptr);
}

void redrawAbout(Document& doc, Services& services, int& newLevel, int oldLevel, PointF anchor)
{
    redrawKeeping(doc, services, newLevel, oldLevel, &anchor);
}

void repaint(Document& doc, Services& services)
{
    ViewState& view = doc.view;
    redraw(doc, services, view.ZoomLevel, view.ZoomLevel);
}

} // namespace kg
