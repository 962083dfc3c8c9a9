#pragma once

#include <QDialog>

namespace kg {

// frmCentromeres: asks whether a second centromere replaces the first. Accepted means replace.
class FrmCentromeres : public QDialog {
    Q_OBJECT
public:
    explicit FrmCentromeres(QWidget* parent);
};

} // namespace kg
