#include "ui/qt_measuring_prompts.h"

#include "commands/typed_text.h"
#include "ui/center_form.h"
#include "ui/frm_centromeres.h"
#include "ui/frm_define_point.h"

#include <QColorDialog>

namespace kg {

bool QtMeasuringPrompts::replaceCentromere()
{
    FrmCentromeres dialog(m_mainWindow);
    dialog.adjustSize();
    CenterForm(dialog, m_mainWindow);
    return dialog.exec() == QDialog::Accepted;
}

std::optional<PointTypeDefinition> QtMeasuringPrompts::definePointType(int number)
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
    FrmDefinePoint dialog(number, m_dialogs, m_lastCustomColor, chooseColor, checkDescription, m_mainWindow);
    dialog.adjustSize();
    CenterForm(dialog, m_mainWindow);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    m_lastCustomColor = dialog.lastColor();
    if (!accepted)
        return std::nullopt;
    return dialog.definition();
}

} // namespace kg
