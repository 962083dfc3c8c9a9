#pragma once

#include "model/measuring_prompts.h"
#include "platform/dialogs.h"

#include <QColor>
#include <QDialog>
#include <functional>
#include <optional>
#include <string>

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTabBar;

namespace kg {

// frmDefinePoint: the description and kind of a new user point or segment type.
class FrmDefinePoint : public QDialog {
    Q_OBJECT
public:
    // Asks for a colour starting from the given one; nothing when the user cancels.
    using ColorChooser = std::function<std::optional<QColor>(const QColor&)>;
    // Why a description cannot be stored in the points list, or nothing when it can.
    using TextCheck = std::function<std::optional<std::string>(const std::string&)>;

    FrmDefinePoint(int number, Dialogs& dialogs, QColor lastColor, ColorChooser chooseColor,
                   TextCheck checkDescription, QWidget* parent);

    // The definition after OK.
    const PointTypeDefinition& definition() const { return m_definition; }
    // The colour last chosen in the colour dialog, remembered for the next definition.
    QColor lastColor() const { return m_lastColor; }

private:
    void showTab(int tab);
    void chooseCustomColor();
    void acceptIfComplete();

    Dialogs& m_dialogs;
    ColorChooser m_chooseColor;
    TextCheck m_checkDescription;
    QColor m_lastColor;
    bool m_colorChosen = false;
    PointTypeDefinition m_definition;

    QTabBar* m_tabs = nullptr;
    QLabel* m_prompt = nullptr;
    QLineEdit* m_description = nullptr;
    QCheckBox* m_neighboring = nullptr;
    QRadioButton* m_defaultColor = nullptr;
    QRadioButton* m_customColor = nullptr;
    QLabel* m_swatch = nullptr;
};

} // namespace kg
