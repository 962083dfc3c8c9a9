#pragma once

#include "commands/project_prompts.h"

#include <QString>

class QWidget;

namespace kg {

class Dialogs;

// The project commands' dialogs as Qt windows over the main window.
class QtProjectPrompts : public ProjectPrompts {
public:
    QtProjectPrompts(QWidget* mainWindow, Dialogs& dialogs) : m_mainWindow(mainWindow), m_dialogs(dialogs) {}

    std::optional<std::string> locateMissingFile(const std::string& missingPath) override;
    void initialSettings(const InitialSettingsValues& shown, const std::string& projectName, bool modal,
                         std::function<void(const InitialSettingsValues&)> onOk) override;
    bool savePointsListFirst() override;

private:
    QWidget* m_mainWindow;
    Dialogs& m_dialogs;
    // Where the user last found a missing file: a project's other missing files are
    // usually beside it.
    QString m_lastFoundFolder;
};

} // namespace kg
