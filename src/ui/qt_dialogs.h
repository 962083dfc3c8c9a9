#pragma once

#include "dialogs.h"

#include <QColor>

class QWidget;

namespace kg {

// The program's dialogs as real Qt windows, placed over the main window.
class QtDialogs : public Dialogs {
public:
    explicit QtDialogs(QWidget* mainWindow) : m_mainWindow(mainWindow) {}

    MessageAnswer message(const Message& message) override;
    std::optional<std::string> input(const std::string& prompt, const std::string& title,
                                     const std::string& defaultText) override;
    bool replaceCentromere() override;
    std::optional<PointTypeDefinition> definePointType(int number) override;
    std::optional<std::string> locateMissingFile(const std::string& missingPath) override;
    std::optional<int> zoomFactor(int currentLevel) override;
    void errorWindow(const std::string& caption, const std::string& title,
                     const std::string& description) override;
    void initialSettings(const InitialSettingsValues& shown, const std::string& projectName, bool modal,
                         std::function<void(const InitialSettingsValues&)> onOk) override;
    bool savePointsListFirst() override;
    std::optional<std::string> openFile(const FileDialogRequest& request) override;
    std::optional<std::string> saveFile(const FileDialogRequest& request) override;

private:
    std::optional<std::string> runFileDialog(const FileDialogRequest& request, bool save);

    QWidget* m_mainWindow;
    QColor m_lastCustomColor = Qt::black;
};

} // namespace kg
