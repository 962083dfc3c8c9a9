#pragma once

#include <QSpinBox>

namespace kg {

// A spin box that reads what the user types as every typed number is read: one whole
// number, in the user's locale or with "." as the decimal point.
class TypedSpinBox : public QSpinBox {
    Q_OBJECT
public:
    explicit TypedSpinBox(QWidget* parent);

protected:
    QValidator::State validate(QString& input, int& position) const override;
    int valueFromText(const QString& text) const override;
};

} // namespace kg
