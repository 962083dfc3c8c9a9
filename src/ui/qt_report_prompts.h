#pragma once

#include "commands/report_prompts.h"

class QWidget;

namespace kg {

// The data dialog and the report-format chooser as modal Qt dialogs over the main window.
class QtReportPrompts : public ReportPrompts {
public:
    explicit QtReportPrompts(QWidget* mainWindow) : m_mainWindow(mainWindow) {}
    bool showDataDialog(DataDialogSession& session) override;
    int chooseReportFormat(const std::vector<std::string>& names) override;

private:
    QWidget* m_mainWindow;
};

} // namespace kg
