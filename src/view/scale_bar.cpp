#include "view/scale_bar.h"

#include "model/micrometre_scale.h"
#include "model/number_text.h"

#include <QFontMetricsF>

namespace kg {

namespace {

// Screen pixels.
constexpr double margin = 12;
constexpr double thickness = 4;
constexpr double labelGap = 3;
constexpr double backing = 2;
constexpr double labelPointSize = 9;

// Black behind light colours, white behind dark ones.
Color contrastOf(Color color)
{
    const double luminance = 0.299 * redOf(color) + 0.587 * greenOf(color) + 0.114 * blueOf(color);
    return luminance >= 128 ? colors::black : colors::white;
}

bool onLeft(ScaleBarCorner corner)
{
    return corner == ScaleBarCorner::BottomLeft || corner == ScaleBarCorner::TopLeft;
}

bool onTop(ScaleBarCorner corner)
{
    return corner == ScaleBarCorner::TopLeft || corner == ScaleBarCorner::TopRight;
}

} // namespace

std::optional<double> scaleBarImagePixels(double micrometres, const MeasuringSet& set)
{
    if (!missingMicrometreScale(set).empty())
        return std::nullopt;
    return micrometres * static_cast<double>(set.ImageResolution) * static_cast<double>(set.Magnification) /
           10000.0;
}

std::string scaleBarLabel(double micrometres)
{
    return sevenDigitText(micrometres) + " \u00b5m";
}

void paintScaleBar(Canvas& canvas, const ScaleBarSetting& bar, const MeasuringSet& set, QSize image,
                   float zoomFactor)
{
    const std::optional<double> pixels = scaleBarImagePixels(bar.micrometres, set);
    if (!bar.shown || !pixels)
        return;
    const double length = *pixels * zoomFactor;
    const double width = image.width() * static_cast<double>(zoomFactor);
    const double height = image.height() * static_cast<double>(zoomFactor);

    const Color behind = contrastOf(bar.color);
    TextStyle style;
    style.pointSize = labelPointSize;
    style.color = bar.color;
    const std::string label = scaleBarLabel(bar.micrometres);
    const QFontMetricsF metrics(fontOf(style));
    const double labelWidth = metrics.horizontalAdvance(QString::fromStdString(label));
    const double labelHeight = metrics.height();

    const double left = onLeft(bar.corner) ? margin : width - margin - length;
    const double top = onTop(bar.corner) ? margin + labelHeight + labelGap : height - margin - thickness;
    canvas.box({left - backing, top - backing}, {left + length + backing, top + thickness + backing}, behind);
    canvas.box({left, top}, {left + length, top + thickness}, bar.color);
    canvas.text({left + (length - labelWidth) / 2, top - labelGap - labelHeight}, label, style, behind);
}

} // namespace kg
