#pragma once

#include "canvas.h"
#include "dialogs.h"
#include "measuring_set.h"
#include "view_state.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <functional>
#include <string>

namespace kg {

// The longest annotation, in characters.
constexpr int maxTextNoteLength = 25;

// Where the next annotation goes, in view pixels of the moment of the click.
struct TextPlacement {
    bool AddTextArmed = false; // the Add Text command waits for a click on the image
    float TextX = 0;           // the text's top-left corner: click X + 2 ...
    float TextY = 0;           // ... and click Y - 6
};

struct TextAnnotationContext {
    TextPlacement& placement;
    ViewState& view; // its TextFont is the view's current text font and colour
    MeasuringSet& set;
    Dialogs& dialogs;
    // The pointer over picMain: the text I-beam, or the user's CursorStyle.
    std::function<void(bool textPointer)> setTextPointer;
    // Shows frmAddText with its text box focused; its font dialog starts from `defaultFont`.
    std::function<void(const QFont& defaultFont)> openTextEntry;
    // Draws on picMain at once, until the next repaint replays the annotations.
    std::function<void(PointF topLeft, const std::string& text, const TextStyle& style)> drawText;
};

// mnuAddText: asks for a click on the image the first time; chosen again before the
// click, it opens the text entry at the previous place.
void addTextCommand(TextAnnotationContext& ctx);

// The click the command waited for, at `textPosition` (click + (2, -6), view pixels).
void addTextAt(TextAnnotationContext& ctx, PointF textPosition);

// A Ctrl+A click, whether or not the command waits for one.
void showTextEntryAt(TextAnnotationContext& ctx, PointF textPosition);

// frmAddText's font and colour choices become the view's current ones. The dialog's
// size is in points at 1:1, so the view takes it times the zoom.
void takeTextFont(TextAnnotationContext& ctx, const QFont& chosen);
void takeTextColor(TextAnnotationContext& ctx, const QColor& chosen);

// frmAddText's OK: draws the text in the current font and colour and keeps it as an
// annotation in image pixels. Adding one changes the project.
void confirmText(TextAnnotationContext& ctx, const QString& text);

// frmAddText's Cancel: nothing is kept.
void cancelText(TextAnnotationContext& ctx);

// The view's default text font, which the font dialog starts from and the current font
// is until the user picks one.
QFont defaultTextFont();

} // namespace kg
