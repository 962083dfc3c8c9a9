#pragma once

#include <QValidator>

namespace kg {

// Admits only letters A to Z and a to z, digits and spaces, up to a maximum length.
// As a validator it judges the whole text, so pasted text obeys the same rule as typing.
class TextEntryValidator : public QValidator {
    Q_OBJECT
public:
    TextEntryValidator(int maximumLength, QObject* parent);
    State validate(QString& input, int& position) const override;

    static bool isAllowed(QChar character);

private:
    int m_maximumLength;
};

} // namespace kg
