#pragma once

#include <QDialog>

namespace kg {

// frmFileMIA: a file of the project is not where the project says. Accepted means
// the user wants to look for it.
class FrmFileMIA : public QDialog {
    Q_OBJECT
public:
    FrmFileMIA(const QString& missingPath, QWidget* parent);
};

} // namespace kg
