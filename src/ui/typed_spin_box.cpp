#include "ui/typed_spin_box.h"

#include "commands/typed_text.h"

#include <QLocale>
#include <algorithm>

namespace kg {

TypedSpinBox::TypedSpinBox(QWidget* parent) : QSpinBox(parent)
{
    // A value counts once it is typed in full, or a refused "6,5" would leave its 6 behind.
    setKeyboardTracking(false);
}

QValidator::State TypedSpinBox::validate(QString& input, int&) const
{
    const std::optional<long long> number = userTypedInteger(input.toStdString());
    if (number && *number >= minimum() && *number <= maximum())
        return QValidator::Acceptable;
    if (number)
        return QValidator::Intermediate;
    // What may still grow into a number is kept while it is typed; a letter never is.
    const QLocale numbers;
    for (const QChar c : input) {
        if ((c < '0' || c > '9') && c != ' ' && c != '+' && c != '-' && c != '.' && c != 'e' && c != 'E' &&
            !numbers.decimalPoint().contains(c) && !numbers.groupSeparator().contains(c))
            return QValidator::Invalid;
    }
    return QValidator::Intermediate;
}

int TypedSpinBox::valueFromText(const QString& text) const
{
    const std::optional<long long> number = userTypedInteger(text.toStdString());
    if (!number)
        return value();
    return static_cast<int>(std::clamp<long long>(*number, minimum(), maximum()));
}

} // namespace kg
