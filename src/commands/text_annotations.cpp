#include "commands/text_annotations.h"

#include "model/image_pixels.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace kg {

namespace {

void place(TextPlacement& placement, PointF textPosition)
{
    placement.TextX = static_cast<float>(textPosition.x);
    placement.TextY = static_cast<float>(textPosition.y);
}

// The project file stores printable ASCII only; the window's filter lets nothing else
// through, and anything that slips past it is left out here rather than refused at saving.
std::string storableNoteText(const QString& typed)
{
    std::string text;
    for (const QChar character : typed) {
        if (static_cast<int>(text.size()) == maxTextNoteLength)
            break;
        if (character.unicode() >= 32 && character.unicode() <= 126)
            text.push_back(static_cast<char>(character.unicode()));
    }
    return text;
}

std::int16_t storedFontSize(double viewPointSize, float zoomFactor)
{
    // Halves go to even, as the default rounding mode does.
    const double size = std::nearbyint(viewPointSize / zoomFactor);
    if (!std::isfinite(size))
        return 0;
    return static_cast<std::int16_t>(std::clamp(size, 0.0, double{std::numeric_limits<std::int16_t>::max()}));
}

} // namespace

QFont defaultTextFont()
{
    QFont font;
    font.setPointSizeF(TextStyle{}.pointSize);
    return font;
}

void addTextCommand(Document& doc, Services& services)
{
    TextPlacement& placement = doc.textPlacement;
    if (!placement.AddTextArmed) {
        services.prompts.dialogs.message(programMessage("Click on the image where you want to\n"
                                                        "begin adding text, then enter your text.",
                                                        MessageIcon::None, MessageButtons::Ok));
        services.window.setPointer(ViewPointer::IBeam);
        placement.AddTextArmed = true;
        return;
    }
    placement.AddTextArmed = false;
    services.window.openTextEntry();
}

void addTextAt(Document& doc, Services& services, PointF textPosition)
{
    place(doc.textPlacement, textPosition);
    addTextCommand(doc, services);
}

void showTextEntryAt(Document& doc, Services& services, PointF textPosition)
{
    place(doc.textPlacement, textPosition);
    services.window.openTextEntry();
}

void takeTextFont(Document& doc, const QFont& chosen)
{
    TextStyle& current = doc.view.TextFont;
    current.fontName = chosen.family().toStdString();
    current.bold = chosen.bold();
    current.italic = chosen.italic();
    current.strikethrough = chosen.strikeOut();
    current.underline = chosen.underline();
    // A font sized in pixels has no point size to take; the current size stays.
    if (chosen.pointSizeF() > 0)
        current.pointSize = chosen.pointSizeF() * doc.view.ZoomFactor;
}

void takeTextColor(Document& doc, const QColor& chosen)
{
    doc.view.TextFont.color = rgb(chosen.red(), chosen.green(), chosen.blue());
}

void confirmText(Document& doc, Services& services, const QString& text)
{
    const TextStyle& style = doc.view.TextFont;
    const TextPlacement& placement = doc.textPlacement;
    const float zoom = doc.view.ZoomFactor;
    TextNote note;
    note.Text = storableNoteText(text);
    const std::size_t first = doc.canvas.size();
    doc.canvas.text({placement.TextX, placement.TextY}, note.Text, style);
    services.window.canvasGrew(first);

    // The file keeps a face name even for the default face, so other readers can select it.
    note.FontName = style.fontName.empty() ? defaultTextFont().family().toStdString() : style.fontName;
    note.Bold = style.bold;
    note.Color = static_cast<std::int32_t>(style.color);
    note.Italic = style.italic;
    note.FontSize = storedFontSize(style.pointSize, zoom);
    note.Strikethrough = style.strikethrough;
    note.Underline = style.underline;
    const ImagePoint at = toImagePixels({placement.TextX, placement.TextY}, zoom);
    note.X = at.x;
    note.Y = at.y;
    doc.set.TextNotes.push_back(std::move(note));
    // Otherwise closing the project would not offer to save the new annotation.
    doc.set.ProjectChanged = true;
    services.window.setPointer(ViewPointer::CursorStyle);
}

void cancelText(Services& services)
{
    services.window.setPointer(ViewPointer::CursorStyle);
}

} // namespace kg
