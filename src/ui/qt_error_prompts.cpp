#include "ui/qt_error_prompts.h"

#include "ui/center_form.h"
#include "ui/frm_error_message.h"

namespace {
QString qs(const std::string& text)
{
    return QString::fromStdString(text);
}
} // namespace

namespace kg {

void QtErrorPrompts::errorWindow(const std::string& caption, const std::string& title,
                                 const std::string& description)
{
    FrmErrorMessage dialog(qs(caption), qs(title), qs(description), m_mainWindow);
    dialog.adjustSize();
    CenterForm(dialog, m_mainWindow);
    dialog.exec();
}

} // namespace kg
