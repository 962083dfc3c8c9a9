#pragma once

#include "commands/idiogram_prompts.h"

class QWidget;

namespace kg {

class Dialogs;

// frmDrawProjects and frmSelectChrom as modal Qt dialogs over the main window.
class QtIdiogramPrompts : public IdiogramPrompts {
public:
    QtIdiogramPrompts(QWidget* mainWindow, Dialogs& dialogs) : m_mainWindow(mainWindow), m_dialogs(dialogs) {}
    std::optional<DrawingChoice> chooseDrawing() override;
    ChromosomeChoice selectChromosome(int finished) override;

private:
    QWidget* m_mainWindow;
    Dialogs& m_dialogs;
};

} // namespace kg
