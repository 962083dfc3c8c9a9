#pragma once

class QWidget;

namespace kg {

// Position of a dialog along one axis, centred over the main window but kept on the
// screen: a dialog larger than the screen starts at screen size - dialog size.
int centeredOrigin(int mainOrigin, int mainSize, int dialogSize, int screenSize);

// Moves `dialog` over `mainWindow` (or over the screen when there is none); its size does not change.
void CenterForm(QWidget& dialog, const QWidget* mainWindow);

} // namespace kg
