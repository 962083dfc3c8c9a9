#include "view/text_layouts.h"

#include "view/canvas.h"

#include <QFontMetricsF>
#include <cstring>

namespace kg {

namespace {

// Enough for every label of a large project at every zoom; beyond, the layouts are made afresh.
constexpr std::size_t mostLayouts = 16384;

// Everything a layout depends on, the text last.
std::string keyOf(const std::string& text, const TextStyle& style)
{
    std::string key(sizeof(double) + sizeof(std::size_t), '\0');
    std::memcpy(key.data(), &style.pointSize, sizeof(double));
    const std::size_t nameLength = style.fontName.size();
    std::memcpy(key.data() + sizeof(double), &nameLength, sizeof(std::size_t));
    key += style.bold ? 'b' : '-';
    key += style.italic ? 'i' : '-';
    key += style.underline ? 'u' : '-';
    key += style.strikethrough ? 's' : '-';
    key += style.fontName;
    key += text;
    return key;
}

} // namespace

const TextLayout& TextLayouts::layoutOf(const std::string& text, const TextStyle& style)
{
    std::string key = keyOf(text, style);
    if (const auto found = m_layouts.find(key); found != m_layouts.end())
        return found->second;
    if (m_layouts.size() >= mostLayouts)
        m_layouts.clear();
    TextLayout layout{QString::fromStdString(text), fontOf(style), 0, {}, {}};
    const QFontMetricsF metrics(layout.font);
    layout.ascent = metrics.ascent();
    layout.line = QSizeF(metrics.horizontalAdvance(layout.shown), metrics.height());
    layout.ink = metrics.boundingRect(layout.shown);
    return m_layouts.emplace(std::move(key), std::move(layout)).first->second;
}

} // namespace kg
