#pragma once

#include <clocale>

namespace kg::test {

// The C library's locale for the life of the object, as QApplication sets it from the
// environment; "C" again afterwards.
class CLocale {
public:
    explicit CLocale(const char* name) : m_active(std::setlocale(LC_ALL, name) != nullptr) {}
    ~CLocale() { std::setlocale(LC_ALL, "C"); }
    CLocale(const CLocale&) = delete;
    CLocale& operator=(const CLocale&) = delete;
    bool active() const { return m_active; }

private:
    bool m_active;
};

// A decimal-comma locale, which scripts/bootstrap makes available.
constexpr const char* commaLocale = "de_DE.UTF-8";

} // namespace kg::test
