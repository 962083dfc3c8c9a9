#include "ui/number_table_item.h"

namespace kg {

NumberItem::NumberItem(const QString& text, std::optional<double> key) : QTableWidgetItem(text), m_key(key)
{
    setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

bool NumberItem::operator<(const QTableWidgetItem& other) const
{
    const auto* number = dynamic_cast<const NumberItem*>(&other);
    if (number == nullptr)
        return QTableWidgetItem::operator<(other);
    return m_key.value_or(-1e300) < number->m_key.value_or(-1e300);
}

} // namespace kg
