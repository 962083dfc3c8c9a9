#pragma once

#include <QDialog>

namespace kg {

// frmErrorMessage: a failure with a short title and an explanation.
class FrmErrorMessage : public QDialog {
    Q_OBJECT
public:
    FrmErrorMessage(const QString& caption, const QString& title, const QString& description,
                    QWidget* parent);
};

} // namespace kg
