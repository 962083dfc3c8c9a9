#pragma once

#include "platform/dialogs.h"

class QWidget;

namespace kg {

// The generic prompts as real Qt windows, placed over the main window.
class QtDialogs : public Dialogs {
public:
    explicit QtDialogs(QWidget* mainWindow) : m_mainWindow(mainWindow) {}

    MessageAnswer message(const Message& message) override;
    std::optional<std::string> input(const std::string& prompt, const std::string& title,
                                     const std::string& defaultText) override;
    std::optional<std::string> openFile(const FileDialogRequest& request) override;
    std::optional<std::string> saveFile(const FileDialogRequest& request) override;
    std::optional<std::string> enterText(const std::string& prompt, const std::string& caption,
                                         int maximumLength) override;
    std::optional<Color> chooseColor() override;
    std::optional<std::string> browseFolder(const std::string& startFolder) override;

private:
    std::optional<std::string> runFileDialog(const FileDialogRequest& request, bool save);

    QWidget* m_mainWindow;
};

} // namespace kg
