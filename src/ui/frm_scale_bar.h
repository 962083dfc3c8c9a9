#pragma once

#include "platform/dialogs.h"
#include "view/display_overlays.h"

#include <QDialog>
#include <optional>
#include <string>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace kg {

// The scale bar's length an entry of its dialog stands for: one number of micrometres,
// greater than 0 and at most a metre; nothing for anything else.
std::optional<double> scaleBarLengthFromEntry(const std::string& text);

// frmScaleBar: whether the scale bar shows, its length in µm, its corner and its colour.
class FrmScaleBar : public QDialog {
    Q_OBJECT
public:
    FrmScaleBar(const ScaleBarSetting& current, Dialogs& dialogs, QWidget* parent);

    // The setting chosen, after OK.
    const ScaleBarSetting& setting() const { return m_setting; }

private:
    void chooseColor();
    void showColor();
    void acceptIfValid();

    Dialogs& m_dialogs;
    ScaleBarSetting m_setting;
    QCheckBox* m_shown = nullptr;
    QLineEdit* m_length = nullptr;
    QComboBox* m_corner = nullptr;
    QLabel* m_swatch = nullptr;
};

} // namespace kg
