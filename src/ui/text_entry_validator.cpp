#include "ui/text_entry_validator.h"

namespace kg {

TextEntryValidator::TextEntryValidator(int maximumLength, QObject* parent)
    : QValidator(parent), m_maximumLength(maximumLength)
{
}

bool TextEntryValidator::isAllowed(QChar character)
{
    const char16_t c = character.unicode();
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u' ';
}

QValidator::State TextEntryValidator::validate(QString& input, int&) const
{
    if (input.size() > m_maximumLength)
        return Invalid;
    for (QChar character : input) {
        if (!isAllowed(character))
            return Invalid;
    }
    return Acceptable;
}

} // namespace kg
