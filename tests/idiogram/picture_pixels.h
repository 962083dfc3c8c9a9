#pragma once

#include "platform/color.h"

#include <QImage>
#include <cstdio>
#include <string>

namespace kg::test {

constexpr Color euColor = 0x00336699;

// A pixel as 0xBBGGRR text, so a wrong colour reads as one; outside the picture it is "outside".
inline std::string colorAt(const QImage& picture, int x, int y)
{
    if (!picture.valid(x, y))
        return "outside";
    const QRgb pixel = picture.pixel(x, y);
    char text[16];
    std::snprintf(text, sizeof text, "0x%06X",
                  static_cast<unsigned>(rgb(qRed(pixel), qGreen(pixel), qBlue(pixel))));
    return text;
}

inline std::string hex(Color color)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%06X", static_cast<unsigned>(color));
    return text;
}

} // namespace kg::test
