#include "qt_dialogs.h"

#include "center_form.h"
#include "file_name_of.h"
#include "frm_browse_directory.h"
#include "frm_centromeres.h"
#include "frm_define_point.h"
#include "frm_error_message.h"
#include "frm_file_mia.h"
#include "frm_zoom.h"
#include "input_box.h"

#include <QColorDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace kg {

namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }

QMessageBox::Icon iconOf(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Exclamation:
        return QMessageBox::Warning;
    case MessageIcon::Critical:
        return QMessageBox::Critical;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons buttonsOf(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageButtons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MessageButtons::Ok:
        break;
    }
    return QMessageBox::Ok;
}

MessageAnswer answerOf(int button)
{
    switch (button) {
    case QMessageBox::Yes:
        return MessageAnswer::Yes;
    case QMessageBox::No:
        return MessageAnswer::No;
    case QMessageBox::Cancel:
        return MessageAnswer::Cancel;
    default:
        return MessageAnswer::Ok;
    }
}

} // namespace

MessageAnswer QtDialogs::message(const Message& message)
{
    QMessageBox box(iconOf(message.icon), qs(message.title), qs(message.text), buttonsOf(message.buttons),
                    m_mainWindow);
    if (message.buttons == MessageButtons::YesNoCancel)
        box.setEscapeButton(QMessageBox::Cancel);
    return answerOf(box.exec());
}

std::optional<std::string> QtDialogs::input(const std::string& prompt, const std::string& title,
                                            const std::string& defaultText)
{
    InputBox box(qs(prompt), qs(title), qs(defaultText), m_mainWindow);
    box.adjustSize();
    CenterForm(box, m_mainWindow);
    if (box.exec() != QDialog::Accepted)
        return std::nullopt;
    return box.text().toStdString();
}

bool QtDialogs::replaceCentromere()
{
    FrmCentromeres dialog(m_mainWindow);
    dialog.adjustSize();
    CenterForm(dialog, m_mainWindow);
    return dialog.exec() == QDialog::Accepted;
}

std::optional<PointTypeDefinition> QtDialogs::definePointType(int number)
{
    auto chooseColor = [this](const QColor& start) -> std::optional<QColor> {
        const QColor chosen = QColorDialog::getColor(start, m_mainWindow);
        if (!chosen.isValid())
            return std::nullopt;
        return chosen;
    };
    FrmDefinePoint dialog(number, *this, m_lastCustomColor, chooseColor, m_mainWindow);
    dialog.adjustSize();
    CenterForm(dialog, m_mainWindow);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    m_lastCustomColor = dialog.lastColor();
    if (!accepted)
        return std::nullopt;
    return dialog.definition();
}

std::optional<std::string> QtDialogs::locateMissingFile(const std::string& missingPath)
{
    FrmFileMIA notice(qs(missingPath), m_mainWindow);
    if (notice.exec() != QDialog::Accepted)
        return std::nullopt;
    const QString missing = qs(missingPath);
    const QString folder = QFileInfo(QString(missing).replace('\\', '/')).absolutePath();
    FrmBrowseDirectory browser(qs(FileNameOf(missingPath)), folder, FrmBrowseDirectory::defaultDrives(), *this,
                               m_mainWindow);
    browser.adjustSize();
    CenterForm(browser, m_mainWindow);
    browser.exec();
    if (browser.inputText().isEmpty())
        return std::nullopt;
    return browser.inputText().toStdString();
}

std::optional<int> QtDialogs::zoomFactor(int currentLevel)
{
    FrmZoom dialog(currentLevel, *this, m_mainWindow);
    dialog.adjustSize();
    CenterForm(dialog, m_mainWindow);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.level();
}

void QtDialogs::errorWindow(const std::string& caption, const std::string& title, const std::string& description)
{
    FrmErrorMessage dialog(qs(caption), qs(title), qs(description), m_mainWindow);
    dialog.adjustSize();
    CenterForm(dialog, m_mainWindow);
    dialog.exec();
}

void QtDialogs::initialSettings(const InitialSettingsValues& shown, const std::string& projectName, bool modal,
                                std::function<void(const InitialSettingsValues&)> onOk)
{
    auto* dialog = new FrmInit(shown, projectName, *this, m_checkSetId, m_mainWindow);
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
