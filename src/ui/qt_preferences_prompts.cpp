#include "ui/qt_preferences_prompts.h"

#include "ui/center_form.h"
#include "ui/frm_prefs.h"

namespace kg {

void QtPreferencesPrompts::showPreferences(PreferencesEditor& editor)
{
    FrmPrefs dialog(editor, m_mainWindow);
    dialog.adjustSize();
    CenterForm(dialog, m_mainWindow);
    dialog.exec();
}

} // namespace kg
