#pragma once

#include "commands/preferences_prompts.h"

class QWidget;

namespace kg {

// frmPrefs as a modal Qt dialog centred over the main window.
class QtPreferencesPrompts : public PreferencesPrompts {
public:
    explicit QtPreferencesPrompts(QWidget* mainWindow) : m_mainWindow(mainWindow) {}
    void showPreferences(PreferencesEditor& editor) override;

private:
    QWidget* m_mainWindow;
};

} // namespace kg
