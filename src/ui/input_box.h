#pragma once

#include <QDialog>

class QLineEdit;

namespace kg {

// A text-input box with a prompt, a default text, OK and Cancel.
class InputBox : public QDialog {
    Q_OBJECT
public:
    InputBox(const QString& prompt, const QString& title, const QString& defaultText, QWidget* parent);

    QString text() const;

private:
    QLineEdit* m_text = nullptr;
};

} // namespace kg
