#pragma once

#include <QLocale>

namespace kg::test {

// The user's locale (QLocale()) for the life of the object, as the desktop would set it;
// the one before again afterwards.
class UserLocale {
public:
    explicit UserLocale(const QLocale& locale) { QLocale::setDefault(locale); }
    ~UserLocale() { QLocale::setDefault(m_before); }
    UserLocale(const UserLocale&) = delete;
    UserLocale& operator=(const UserLocale&) = delete;

private:
    QLocale m_before;
};

// A locale that writes a decimal comma and groups thousands with ".".
inline QLocale germanLocale()
{
    return QLocale(QLocale::German, QLocale::Germany);
}

} // namespace kg::test
