#include "ui/qt_project_prompts.h"

#include "commands/typed_text.h"
#include "platform/file_name_of.h"
#include "ui/center_form.h"
#include "ui/frm_browse_directory.h"
#include "ui/frm_file_mia.h"
#include "ui/frm_init.h"
#include "ui/frm_save_points.h"

#include <QFileInfo>

namespace {
QString qs(const std::string& text)
{
    return QString::fromStdString(text);
}
} // namespace

namespace kg {

std::optional<std::string> QtProjectPrompts::locateMissingFile(const std::string& missingPath)
{
    FrmFileMIA notice(qs(missingPath), m_mainWindow);
    if (notice.exec() != QDialog::Accepted)
        return std::nullopt;
    const QString missing = qs(missingPath);
    const QString folder = QFileInfo(m_lastFoundFolder).isDir()
                               ? m_lastFoundFolder
                               : QFileInfo(QString(missing).replace('\\', '/')).absolutePath();
    FrmBrowseDirectory browser(qs(FileNameOf(missingPath)), folder, FrmBrowseDirectory::defaultDrives(),
                               m_dialogs, m_mainWindow);
    browser.adjustSize();
    CenterForm(browser, m_mainWindow);
    browser.exec();
    if (browser.inputText().isEmpty())
        return std::nullopt;
    m_lastFoundFolder = QFileInfo(browser.inputText()).absolutePath();
    return browser.inputText().toStdString();
}

bool QtProjectPrompts::savePointsListFirst()
{
    FrmSavePoints dialog(m_mainWindow);
    dialog.adjustSize();
    CenterForm(dialog, m_mainWindow);
    return dialog.exec() == QDialog::Accepted;
}

void QtProjectPrompts::initialSettings(const InitialSettingsValues& shown, const std::string& projectName,
                                       bool modal, std::function<void(const InitialSettingsValues&)> onOk)
{
    auto checkSetId = [](const std::string& text) { return projectTextRefusal(text, "The set ID"); };
    auto* dialog = new FrmInit(shown, projectName, m_dialogs, checkSetId, m_mainWindow);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->adjustSize();
    CenterForm(*dialog, m_mainWindow);
    QObject::connect(dialog, &QDialog::accepted, dialog, [dialog, onOk] { onOk(dialog->values()); });
    if (modal) {
        dialog->exec();
        return;
    }
    dialog->setModal(false);
    dialog->show();
    dialog->focusMagnification();
}

} // namespace kg
