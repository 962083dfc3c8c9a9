#pragma once

#include "platform/dialogs.h"

#include <QDialog>
#include <optional>
#include <string>

class QLineEdit;
class QRadioButton;

namespace kg {

// The zoom level an entry of the zoom dialog stands for: one whole number from 1 to 6,
// negative for a reduction. Nothing for anything else.
std::optional<int> zoomLevelFromEntry(const std::string& text, bool magnify);

// frmZoom: asks for the zoom factor.
class FrmZoom : public QDialog {
    Q_OBJECT
public:
    FrmZoom(int currentLevel, Dialogs& dialogs, QWidget* parent);

    // The level chosen, after OK.
    int level() const { return m_level; }

private:
    void acceptIfValid();

    Dialogs& m_dialogs;
    QLineEdit* m_factor = nullptr;
    QRadioButton* m_magnify = nullptr;
    int m_level = 1;
};

} // namespace kg
