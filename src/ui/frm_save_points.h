#pragma once

#include <QDialog>

namespace kg {

// frmSavePoints: the points list must be saved before the project. Accepted means save it.
class FrmSavePoints : public QDialog {
    Q_OBJECT
public:
    explicit FrmSavePoints(QWidget* parent);
};

} // namespace kg
