#pragma once

#include "commands/preferences_editor.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;

namespace kg {

// frmPrefs, "User Preferences": every control acts through the editor at once and the
// dialog shows what the editor then holds. OK closes it; there is no cancel.
class FrmPrefs : public QDialog {
    Q_OBJECT
public:
    FrmPrefs(PreferencesEditor& editor, QWidget* parent);
    ~FrmPrefs() override;

private:
    void refresh();
    QWidget* folderFrame(const QString& objectName, const QString& title, QLineEdit*& text,
                         const QString& buttonName, const QString& buttonText,
                         PreferencesEditor::Folder which);

    PreferencesEditor& m_editor;
    QListWidget* m_users = nullptr;
    QLabel* m_euColor = nullptr;
    QRadioButton* m_black = nullptr;
    QRadioButton* m_red = nullptr;
    QCheckBox* m_autoScroll = nullptr;
    QRadioButton* m_toggleChromatin = nullptr;
    QRadioButton* m_pointsMenu = nullptr;
    QLineEdit* m_imagesDir = nullptr;
    QLineEdit* m_pointsDir = nullptr;
    QLineEdit* m_projectsDir = nullptr;
};

} // namespace kg
