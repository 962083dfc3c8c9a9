#pragma once

#include <QFont>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <string>
#include <unordered_map>

namespace kg {

struct TextStyle;

// How a text in a style lies: its font, its first line's ascent and its advance and height,
// and the box its ink covers about the start of its baseline.
struct TextLayout {
    QString shown;
    QFont font;
    double ascent = 0;
    QSizeF line;
    QRectF ink;
};

// The layouts of the texts drawn so far, whatever their colour: laying a text out costs far
// more than drawing it, and each zoom lays every label out again at a size seen before.
class TextLayouts {
public:
    // Valid until the next call.
    const TextLayout& layoutOf(const std::string& text, const TextStyle& style);

private:
    std::unordered_map<std::string, TextLayout> m_layouts;
};

} // namespace kg
