#include "commands/repaint.h"

#include "model/number_text.h"
#include "view/redraw_image.h"

namespace kg {

void redraw(Document& doc, Services& services, int& newLevel, int oldLevel)
{
    HostWindow& window = services.window;
    window.setPointer(ViewPointer::Hourglass);
    bool fits = true;
    try {
        fits = redrawImage(doc.view, doc.canvas, doc.set, doc.prefs, newLevel, oldLevel);
    } catch (...) {
        window.setPointer(ViewPointer::CursorStyle);
        throw;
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

void repaint(Document& doc, Services& services)
{
    ViewState& view = doc.view;
    redraw(doc, services, view.ZoomLevel, view.ZoomLevel);
}

} // namespace kg
