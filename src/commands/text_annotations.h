#pragma once

#include "commands/document.h"
#include "commands/services.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <string>

namespace kg {

// The longest annotation, in characters.
constexpr int maxTextNoteLength = 25;

// mnuAddText: asks for a click on the image the first time; chosen again before the
// click, it opens the text entry at the previous place.
void addTextCommand(Document& doc, Services& services);

// The click the command waited for, at `textPosition` (click + (2, -6), view pixels).
void addTextAt(Document& doc, Services& services, PointF textPosition);

// A Ctrl+A click, whether or not the command waits for one.
void showTextEntryAt(Document& doc, Services& services, PointF textPosition);

// frmAddText's font and colour choices become the view's current ones. The dialog's
// size is in points at 1:1, so the view takes it times the zoom.
void takeTextFont(Document& doc, const QFont& chosen);
void takeTextColor(Document& doc, const QColor& chosen);

// frmAddText's OK: draws the text in the current font and colour and keeps it as an
// annotation in image pixels. Adding one changes the project.
void confirmText(Document& doc, Services& services, const QString& text);

// frmAddText's Cancel: nothing is kept.
void cancelText(Services& services);

// The view's default text font, which the font dialog starts from and the current font
// is until the user picks one.
QFont defaultTextFont();

} // namespace kg
