#include "ui/qt_report_prompts.h"

#include "ui/center_form.h"
#include "ui/frm_data.h"
#include "ui/frm_open_report.h"

namespace kg {

bool QtReportPrompts::showDataDialog(DataDialogSession& session)
{
    FrmData dialog(session, m_mainWindow);
    dialog.adjustSize();
    CenterForm(dialog, m_mainWindow);
    return dialog.exec() == QDialog::Accepted;
}

int QtReportPrompts::chooseReportFormat(const std::vector<std::string>& names)
{
    FrmOpenReport dialog(names, m_mainWindow);
    dialog.adjustSize();
    CenterForm(dialog, m_mainWindow);
    dialog.exec();
    return dialog.chosen();
}

} // namespace kg
