#pragma once

#include "commands/scale_bar_prompts.h"

class QWidget;

namespace kg {

class Dialogs;

// The scale bar dialog as a Qt window over the main window.
class QtScaleBarPrompts : public ScaleBarPrompts {
public:
    QtScaleBarPrompts(QWidget* mainWindow, Dialogs& dialogs) : m_mainWindow(mainWindow), m_dialogs(dialogs) {}

    std::optional<ScaleBarSetting> scaleBar(const ScaleBarSetting& current) override;

private:
    QWidget* m_mainWindow;
    Dialogs& m_dialogs;
};

} // namespace kg
