#include "ui/qt_dialogs.h"

#include "ui/center_form.h"
#include "ui/frm_browse_directory.h"
#include "ui/frm_enter_text.h"
#include "ui/input_box.h"

#include <QAbstractButton>
#include <QColorDialog>
#include <QFileDialog>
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
    case MessageButtons::ContinueCancel:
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

// "Bitmap (*.bmp)|*.bmp|All (*.*)|*.*" as Qt's name filters; several patterns of one
// filter are joined by ";" there and by spaces in Qt's.
NameFilters nameFiltersOf(const std::string& filter)
{
    NameFilters result;
    const QStringList parts = qs(filter).split('|');
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString description = QString(parts[i]).replace(';', ' ');
        const QString pattern = QString(parts[i + 1]).replace(';', ' ');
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
    if (message.buttons == MessageButtons::ContinueCancel)
        box.button(QMessageBox::Ok)->setText(QStringLiteral("Continue"));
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

std::optional<std::string> QtDialogs::openFile(const FileDialogRequest& request)
{
    return runFileDialog(request, false);
}

std::optional<std::string> QtDialogs::saveFile(const FileDialogRequest& request)
{
    return runFileDialog(request, true);
}

std::optional<std::string> QtDialogs::enterText(const std::string& prompt, const std::string& caption,
                                                int maximumLength)
{
    const QString text = ShowEnterText(qs(prompt), qs(caption), maximumLength, m_mainWindow);
    if (text.isEmpty())
        return std::nullopt;
    return text.toStdString();
}

std::optional<Color> QtDialogs::chooseColor()
{
    const QColor chosen = QColorDialog::getColor(Qt::white, m_mainWindow);
    if (!chosen.isValid())
        return std::nullopt;
    return rgb(chosen.red(), chosen.green(), chosen.blue());
}

std::optional<std::string> QtDialogs::browseFolder(const std::string& startFolder)
{
    FrmBrowseDirectory browser(QString(), qs(startFolder), FrmBrowseDirectory::defaultDrives(), *this,
                               m_mainWindow);
    browser.adjustSize();
    CenterForm(browser, m_mainWindow);
    browser.exec();
    if (browser.inputText().isEmpty())
        return std::nullopt;
    return browser.inputText().toStdString();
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
    // A typed name without extension gets that of the type selected, as users expect.
    const auto followFilter = [&dialog, &filters, save](qsizetype index) {
        if (!save || index < 0 || index >= filters.patterns.size())
            return;
        const QString first = filters.patterns[index].section(' ', 0, 0);
        const bool plain =
            first.startsWith(QStringLiteral("*.")) && first.count('*') == 1 && !first.contains('?');
        dialog.setDefaultSuffix(plain ? first.mid(2) : QString());
    };
    const int selected = request.filterIndex - 1;
    if (selected >= 0 && selected < filters.filters.size()) {
        dialog.selectNameFilter(filters.filters[selected]);
        followFilter(selected);
    }
    QObject::connect(
        &dialog, &QFileDialog::filterSelected, &dialog,
        [&filters, &followFilter](const QString& filter) { followFilter(filters.filters.indexOf(filter)); });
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

} // namespace kg
