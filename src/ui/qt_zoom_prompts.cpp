#include "ui/qt_zoom_prompts.h"

#include "ui/center_form.h"
#include "ui/frm_zoom.h"

namespace kg {

std::optional<int> QtZoomPrompts::zoomFactor(int currentLevel)
{
    FrmZoom dialog(currentLevel, m_dialogs, m_mainWindow);
    dialog.adjustSize();
    CenterForm(dialog, m_mainWindow);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.level();
}

} // namespace kg
