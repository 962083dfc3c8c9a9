#include "ui/qt_idiogram_prompts.h"

#include "ui/center_form.h"
#include "ui/frm_draw_projects.h"
#include "ui/frm_select_chrom.h"

namespace kg {

std::optional<DrawingChoice> QtIdiogramPrompts::chooseDrawing()
{
    FrmDrawProjects dialog(m_mainWindow);
    dialog.adjustSize();
    CenterForm(dialog, m_mainWindow);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.choice();
}

ChromosomeChoice QtIdiogramPrompts::selectChromosome(int finished)
{
    FrmSelectChrom dialog(finished, m_dialogs, m_mainWindow);
    dialog.adjustSize();
    CenterForm(dialog, m_mainWindow);
    // Closing the dialog by its frame is taken as Finished.
    dialog.exec();
    return dialog.choice();
}

} // namespace kg
