#pragma once

#include "commands/zoom_prompts.h"

class QWidget;

namespace kg {

class Dialogs;

// The zoom-factor dialog as a Qt window over the main window.
class QtZoomPrompts : public ZoomPrompts {
public:
    QtZoomPrompts(QWidget* mainWindow, Dialogs& dialogs) : m_mainWindow(mainWindow), m_dialogs(dialogs) {}

    std::optional<int> zoomFactor(int currentLevel) override;

private:
    QWidget* m_mainWindow;
    Dialogs& m_dialogs;
};

} // namespace kg
