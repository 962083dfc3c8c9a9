#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;

namespace kg {

// frmEnterText: asks for a short name of letters, digits and spaces.
class FrmEnterText : public QDialog {
    Q_OBJECT
public:
    FrmEnterText(const QString& prompt, const QString& caption, int maximumLength, QWidget* parent);

    QString text() const;

private:
    QLineEdit* m_text = nullptr;
};

// Shows frmEnterText modally; the text entered, or the empty text when cancelled.
QString ShowEnterText(const QString& prompt, const QString& caption, int maximumLength, QWidget* parent);

} // namespace kg
