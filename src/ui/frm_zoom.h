#pragma once

#include "platform/dialogs.h"

#include <QDialog>
#include <optional>
#include <string>

class QLineEdit;
class QRadioButton;

namespace kg {

// The zoom level an entry of the zoom dialog stands for: its leading number, which must
// lie in 1 to 6, rounded halves to even; negative for a reduction. Nothing when out of range.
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
