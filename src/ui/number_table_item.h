#pragma once

#include <QTableWidgetItem>
#include <optional>

namespace kg {

// A right-aligned table cell that sorts by its number, not by its text; an
// absent value sorts first.
class NumberItem : public QTableWidgetItem {
public:
    NumberItem(const QString& text, std::optional<double> key);
    bool operator<(const QTableWidgetItem& other) const override;

private:
    std::optional<double> m_key;
};

} // namespace kg
