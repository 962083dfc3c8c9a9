#include "qt_dialogs.h"

#include "center_form.h"
#include "file_name_of.h"
#include "frm_browse_directory.h"
#include "frm_centromeres.h"
#include "frm_define_point.h"
#include "frm_error_message.h"
#include "frm_file_mia.h"
#include "frm_init.h"
#include "frm_save_points.h"
#include "frm_zoom.h"
#include "input_box.h"
#include "typed_text.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace kg {

namespace {

QString qs(const std::string& text)
{
    return QString::fromStdString(text);
}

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

struct NameFilters {
    QStringList filters;
    QStringList patterns;
};

// "Bitmap (*.bmp)|*.bmp|All (*.*)|*.*" as Qt's name filters.
NameFilters nameFiltersOf(const std::string& filter)
{
    NameFilters result;
    const QStringList parts = qs(filter).split('|');
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString description = parts[i];
        const QString pattern = parts[i + 1];
        if (description.isEmpty() && pattern.isEmpty())
            continue;
        result.filters << (description.contains(pattern) ? description : description + " (" + pattern + ")");
        result.patterns << pattern;
    }
    return result;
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
    auto checkDescription = [](const std::string& text) {
        return pointsListTextRefusal(text, "The description");
    };
    FrmDefinePoint dialog(number, *this, m_lastCustomColor, chooseColor, checkDescription, m_mainWindow);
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
    FrmBrowseDirectory browser(qs(FileNameOf(missingPath)), folder, FrmBrowseDirectory::defaultDrives(),
                               *this, m_mainWindow);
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

void QtDialogs::errorWindow(const std::string& caption, const std::string& title,
                            const std::string& description)
{
    FrmErrorMessage dialog(qs(caption), qs(title), qs(description), m_mainWindow);
    dialog.adjustSize();
    CenterForm(dialog, m_mainWindow);
    dialog.exec();
}

bool QtDialogs::savePointsListFirst()
{
    FrmSavePoints dialog(m_mainWindow);
    dialog.adjustSize();
    CenterForm(dialog, m_mainWindow);
    return dialog.exec() == QDialog::Accepted;
}

std::optional<std::string> QtDialogs::openFile(const FileDialogRequest& request)
{
    return runFileDialog(request, false);
}

std::optional<std::string> QtDialogs::saveFile(const FileDialogRequest& request)
{
    return runFileDialog(request, true);
}

std::optional<std::string> QtDialogs::runFileDialog(const FileDialogRequest& request, bool save)
{
    QFileDialog dialog(m_mainWindow, qs(request.title));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile
                            : (request.mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile));
    if (save && !request.confirmOverwrite)
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    const NameFilters filters = nameFiltersOf(request.filter);
    dialog.setNameFilters(filters.filters);
    const int selected = request.filterIndex - 1;
    if (selected >= 0 && selected < filters.filters.size()) {
        dialog.selectNameFilter(filters.filters[selected]);
        // A typed name without extension gets the selected type's, as users expect.
        const QString pattern = filters.patterns[selected];
        if (save && pattern.startsWith(QStringLiteral("*.")) && pattern.count('*') == 1)
            dialog.setDefaultSuffix(pattern.mid(2));
    }
    if (!request.initialFolder.empty())
        dialog.setDirectory(qs(request.initialFolder));
    if (!request.presetName.empty())
        dialog.selectFile(qs(request.presetName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    const QString chosen = dialog.selectedFiles().constFirst();
    if (chosen.isEmpty())
        return std::nullopt;
    return chosen.toStdString();
}

void QtDialogs::initialSettings(const InitialSettingsValues& shown, const std::string& projectName,
                                bool modal, std::function<void(const InitialSettingsValues&)> onOk)
{
    auto checkSetId = [](const std::string& text) { return projectTextRefusal(text, "The set ID"); };
    auto* dialog = new FrmInit(shown, projectName, *this, checkSetId, m_mainWindow);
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
