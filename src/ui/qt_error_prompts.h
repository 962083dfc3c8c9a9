#pragma once

#include "commands/error_prompts.h"

class QWidget;

namespace kg {

// The error window as a Qt window over the main window.
class QtErrorPrompts : public ErrorPrompts {
public:
    explicit QtErrorPrompts(QWidget* mainWindow) : m_mainWindow(mainWindow) {}

    void errorWindow(const std::string& caption, const std::string& title,
                     const std::string& description) override;

private:
    QWidget* m_mainWindow;
};

} // namespace kg
