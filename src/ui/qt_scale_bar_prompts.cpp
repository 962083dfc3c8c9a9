#include "ui/qt_scale_bar_prompts.h"

#include "ui/center_form.h"
#include "ui/frm_scale_bar.h"

namespace kg {

std::optional<ScaleBarSetting> QtScaleBarPrompts::scaleBar(const ScaleBarSetting& current)
{
    FrmScaleBar dialog(current, m_dialogs, m_mainWindow);
    dialog.adjustSize();
    CenterForm(dialog, m_mainWindow);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.setting();
}

} // namespace kg
