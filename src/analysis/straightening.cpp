#include "analysis/straightening.h"

#include "analysis/polyline.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace kg {

namespace {

// Where each row of a strip lies on the image: the point on the axis and the unit vector
// across it, towards the strip's right-hand side.
struct StripFrame {
    std::vector<PointF> centre;
    std::vector<PointF> across;
    double axisLength = 0;
    int axisRows = 0;
    int axisTop = 0;
};

PointF unit(PointF v)
{
    const double size = std::hypot(v.x, v.y);
    return size > 0 ? PointF{v.x / size, v.y / size} : PointF{0, 1};
}

PointF lerp(PointF a, PointF b, double t)
{
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

// Across the axis so that columns and rows keep the image's handedness: the strip is the image
// turned, never mirrored.
PointF acrossOf(PointF along)
{
    return {along.y, -along.x};
}

// Gaussian smoothing of `smoothing` pixels keeps the sharpest turn of the smoothed axis wider
// than about 2.5 * smoothing / (the corner's turn in radians).
StripFrame stripFrame(const std::vector<PointF>& clicks, double smoothing, int tipExtension, bool reversed)
{
    StripFrame frame;
    frame.axisLength = arcLength(clicks);
    frame.axisRows = std::max(1, static_cast<int>(std::lround(frame.axisLength)));
    frame.axisTop = tipExtension;
    const Polyline line = clicks.empty() ? Polyline{PointF{}} : Polyline(clicks.begin(), clicks.end());
    // One point per row, a row's length apart, so that point k lies k rows along the trace; the
    // smoothing rounds the corners of the clicks' polyline without moving anything along it.
    const Polyline points = smoothed(resampled(line, frame.axisLength / frame.axisRows), smoothing);
    const auto last = static_cast<int>(points.size()) - 1;
    const auto at = [&](int i) { return points[static_cast<std::size_t>(std::clamp(i, 0, last))]; };
    constexpr int tangentReach = 2;
    const auto tangent = [&](int i) {
        return unit({at(i + tangentReach).x - at(i - tangentReach).x,
                     at(i + tangentReach).y - at(i - tangentReach).y});
    };

    const PointF startAlong = tangent(0);
    const PointF endAlong = tangent(last);
    for (int k = -tipExtension; k < frame.axisRows + tipExtension; ++k) {
        const double u = k + 0.5; // the row's middle, in points along the axis
        PointF centre;
        PointF along;
        if (u < 0) {
            centre = {at(0).x + u * startAlong.x, at(0).y + u * startAlong.y};
            along = startAlong;
        } else if (u > last) {
            centre = {at(last).x + (u - last) * endAlong.x, at(last).y + (u - last) * endAlong.y};
            along = endAlong;
        } else {
            const int i = std::min(static_cast<int>(u), last - 1);
            centre = lerp(at(i), at(i + 1), u - i);
            along = unit(lerp(tangent(i), tangent(i + 1), u - i));
        }
        frame.centre.push_back(centre);
        frame.across.push_back(acrossOf(along));
    }
    if (reversed) {
        std::reverse(frame.centre.begin(), frame.centre.end());
        std::reverse(frame.across.begin(), frame.across.end());
        for (PointF& v : frame.across)
            v = {-v.x, -v.y};
    }
    return frame;
}

// Bilinear samples of the image as held, in its own units, without a converted copy of it.
class ImageSampler {
public:
    enum class Kind { Grey8, Grey16, Colour };

    explicit ImageSampler(const QImage& image) : m_image(image)
    {
        switch (image.format()) {
        case QImage::Format_Grayscale8:
            m_kind = Kind::Grey8;
            break;
        case QImage::Format_Grayscale16:
            m_kind = Kind::Grey16;
            break;
        case QImage::Format_Indexed8: {
            const QList<QRgb> table = image.colorTable();
            bool grey = true;
            for (std::size_t i = 0; i < m_palette.size(); ++i) {
                // An index past a short palette shows black, as the view draws it.
                const QRgb colour = static_cast<qsizetype>(i) < table.size()
                                        ? table[static_cast<qsizetype>(i)]
                                        : qRgb(0, 0, 0);
                m_palette[i] = colour;
                grey = grey && qRed(colour) == qGreen(colour) && qGreen(colour) == qBlue(colour);
            }
            m_kind = grey ? Kind::Grey8 : Kind::Colour;
            m_indexed = true;
            break;
        }
        case QImage::Format_RGB32:
        case QImage::Format_ARGB32:
            m_kind = Kind::Colour;
            break;
        default:
            m_image = image.convertToFormat(QImage::Format_RGB32);
            m_kind = Kind::Colour;
        }
    }

    Kind kind() const { return m_kind; }

    QImage::Format stripFormat() const
    {
        switch (m_kind) {
        case Kind::Grey8:
            return QImage::Format_Grayscale8;
        case Kind::Grey16:
            return QImage::Format_Grayscale16;
        case Kind::Colour:
            break;
        }
        return QImage::Format_RGB32;
    }

    // Channel values at `point` (red, green, blue; grey in the first).
    std::array<double, 3> sample(PointF point) const
    {
        const double x = std::clamp(point.x, 0.0, m_image.width() - 1.0);
        const double y = std::clamp(point.y, 0.0, m_image.height() - 1.0);
        const int x0 = std::min(static_cast<int>(x), std::max(0, m_image.width() - 2));
        const int y0 = std::min(static_cast<int>(y), std::max(0, m_image.height() - 2));
        const int x1 = std::min(x0 + 1, m_image.width() - 1);
        const int y1 = std::min(y0 + 1, m_image.height() - 1);
        const double fx = x - x0;
        const double fy = y - y0;
        const std::array<double, 3> a = pixel(x0, y0);
        const std::array<double, 3> b = pixel(x1, y0);
        const std::array<double, 3> c = pixel(x0, y1);
        const std::array<double, 3> d = pixel(x1, y1);
        std::array<double, 3> result{};
        for (std::size_t i = 0; i < result.size(); ++i)
            result[i] = (a[i] * (1 - fx) + b[i] * fx) * (1 - fy) + (c[i] * (1 - fx) + d[i] * fx) * fy;
        return result;
    }

    // 0 black to 1 white.
    double grey(PointF point) const { return greyOf(sample(point)); }

    double greyOf(const std::array<double, 3>& value) const
    {
        switch (m_kind) {
        case Kind::Grey8:
            return value[0] / 255.0;
        case Kind::Grey16:
            return value[0] / 65535.0;
        case Kind::Colour:
            break;
        }
        return (0.299 * value[0] + 0.587 * value[1] + 0.114 * value[2]) / 255.0;
    }

private:
    std::array<double, 3> pixel(int x, int y) const
    {
        const uchar* row = m_image.constScanLine(y);
        if (m_indexed) {
            const QRgb colour = m_palette[row[x]];
            return {double(qRed(colour)), double(qGreen(colour)), double(qBlue(colour))};
        }
        switch (m_kind) {
        case Kind::Grey8:
            return {double(row[x]), 0, 0};
        case Kind::Grey16:
            return {double(reinterpret_cast<const std::uint16_t*>(row)[x]), 0, 0};
        case Kind::Colour:
            break;
        }
        const QRgb colour = reinterpret_cast<const QRgb*>(row)[x];
        return {double(qRed(colour)), double(qGreen(colour)), double(qBlue(colour))};
    }

    QImage m_image;
    Kind m_kind = Kind::Colour;
    bool m_indexed = false;
    std::array<QRgb, 256> m_palette{};
};

PointF across(const StripFrame& frame, std::size_t row, double offset)
{
    return {frame.centre[row].x + offset * frame.across[row].x,
            frame.centre[row].y + offset * frame.across[row].y};
}

QImage sampledStrip(const ImageSampler& sampler, const StripFrame& frame, int width)
{
    const auto rows = static_cast<int>(frame.centre.size());
    QImage strip(width, rows, sampler.stripFormat());
    const double middle = (width - 1) / 2.0;
    for (int r = 0; r < rows; ++r) {
        uchar* out = strip.scanLine(r);
        for (int c = 0; c < width; ++c) {
            const std::array<double, 3> v =
                sampler.sample(across(frame, static_cast<std::size_t>(r), c - middle));
            switch (sampler.kind()) {
            case ImageSampler::Kind::Grey8:
                out[c] = static_cast<uchar>(std::lround(v[0]));
                break;
            case ImageSampler::Kind::Grey16:
                reinterpret_cast<std::uint16_t*>(out)[c] = static_cast<std::uint16_t>(std::lround(v[0]));
                break;
            case ImageSampler::Kind::Colour:
                reinterpret_cast<QRgb*>(out)[c] =
                    qRgb(static_cast<int>(std::lround(v[0])), static_cast<int>(std::lround(v[1])),
                         static_cast<int>(std::lround(v[2])));
                break;
            }
        }
    }
    return strip;
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

// Where, walking out from the middle column by `step`, the signal first falls below `half`,
// interpolated between columns; nothing when it never does.
std::optional<double> halfCrossing(const std::vector<double>& signal, int middle, int step, double half)
{
    for (int c = middle; c + step >= 0 && c + step < static_cast<int>(signal.size()); c += step) {
        const double inner = signal[static_cast<std::size_t>(c)];
        const double outer = signal[static_cast<std::size_t>(c + step)];
        if (outer < half)
            return c + step * (inner - half) / std::max(inner - outer, 1e-12);
    }
    return std::nullopt;
}

} // namespace

StraightenedChromosome straightenChromosome(const QImage& image, const TracedAxis& axis,
                                            const StripGeometry& geometry)
{
    const int width = std::max(1, geometry.width);
    const int extension = std::max(0, geometry.tipExtension);
    const double length = arcLength(axis.clicks);
    const bool reversed = axis.centromereAt && *axis.centromereAt > length / 2;
    // A quarter of the width rounds a right-angled corner wide enough for the chromosome within.
    const StripFrame frame = stripFrame(axis.clicks, width / 4.0, extension, reversed);

    StraightenedChromosome result;
    result.axisLength = frame.axisLength;
    result.axisRows = frame.axisRows;
    result.axisTop = frame.axisTop;
    result.reversed = reversed;
    if (axis.centromereAt) {
        const double along =
            std::clamp(reversed ? length - *axis.centromereAt : *axis.centromereAt, 0.0, length);
        result.centromereRow = extension + (length > 0 ? along * frame.axisRows / length : 0);
    }
    if (!image.isNull())
        result.strip = sampledStrip(ImageSampler(image), frame, width);
    return result;
}

double chromosomeWidth(const QImage& image, const TracedAxis& axis)
{
    if (image.isNull())
        return 0;
    // Far enough across for the widest chromosomes a spread shows, with background beyond.
    constexpr int reach = 45;
    constexpr int edge = 4;
    constexpr double leastContrast = 0.03;
    const StripFrame frame = stripFrame(axis.clicks, 2.0, 0, false);
    const ImageSampler sampler(image);
    const auto rows = static_cast<int>(frame.centre.size());

    std::vector<std::vector<double>> sections;
    std::vector<double> outside;
    std::vector<double> onAxis;
    for (int r = 0; r < rows; ++r) {
        std::vector<double> section;
        for (int c = -reach; c <= reach; ++c)
            section.push_back(sampler.grey(across(frame, static_cast<std::size_t>(r), c)));
        outside.insert(outside.end(), section.begin(), section.begin() + edge);
        outside.insert(outside.end(), section.end() - edge, section.end());
        onAxis.push_back(section[reach]);
        sections.push_back(std::move(section));
    }
    const double background = median(outside);
    const double sign = median(onAxis) < background ? -1 : 1;

    std::vector<double> widths;
    std::vector<double> signal(2 * reach + 1);
    // Away from the tips, which round off.
    const int tip = std::max(3, rows / 10);
    for (int r = tip; r < rows - tip; ++r) {
        const std::vector<double>& section = sections[static_cast<std::size_t>(r)];
        for (std::size_t c = 0; c < section.size(); ++c)
            signal[c] = sign * (section[c] - background);
        const double peak = *std::max_element(signal.begin() + reach - 2, signal.begin() + reach + 3);
        if (peak < leastContrast)
            continue;
        const std::optional<double> left = halfCrossing(signal, reach, -1, peak / 2);
        const std::optional<double> right = halfCrossing(signal, reach, 1, peak / 2);
        if (left && right)
            widths.push_back(*right - *left);
    }
    return median(widths);
}

int stripWidthFor(const QImage& image, const std::vector<TracedAxis>& axes, int margin)
{
    double widest = 0;
    for (const TracedAxis& axis : axes)
        widest = std::max(widest, chromosomeWidth(image, axis));
    if (widest <= 0)
        return StripGeometry{}.width;
    const int width = static_cast<int>(std::ceil(widest)) + 2 * std::max(0, margin);
    return width % 2 == 0 ? width + 1 : width;
}

std::vector<double> axisIntensityProfile(const StraightenedChromosome& straightened, double bandWidth)
{
    const QImage& strip = straightened.strip;
    std::vector<double> profile;
    if (strip.isNull())
        return profile;
    const double middle = (strip.width() - 1) / 2.0;
    const double half = std::max(0.0, bandWidth / 2);
    const int first = std::max(0, static_cast<int>(std::ceil(middle - half)));
    const int last = std::min(strip.width() - 1, static_cast<int>(std::floor(middle + half)));
    const int from = first <= last ? first : static_cast<int>(middle);
    const int to = first <= last ? last : static_cast<int>(middle);
    for (int r = straightened.axisTop; r < straightened.axisTop + straightened.axisRows; ++r) {
        const uchar* row = strip.constScanLine(r);
        double sum = 0;
        for (int c = from; c <= to; ++c) {
            switch (strip.format()) {
            case QImage::Format_Grayscale8:
                sum += row[c] / 255.0;
                break;
            case QImage::Format_Grayscale16:
                sum += reinterpret_cast<const std::uint16_t*>(row)[c] / 65535.0;
                break;
            default: {
                const QRgb colour = reinterpret_cast<const QRgb*>(row)[c];
                sum += (0.299 * qRed(colour) + 0.587 * qGreen(colour) + 0.114 * qBlue(colour)) / 255.0;
            }
            }
        }
        profile.push_back(sum / (to - from + 1));
    }
    return profile;
}

std::vector<double> axisIntensityProfile(const QImage& image, const TracedAxis& axis, double bandWidth)
{
    const int half = static_cast<int>(std::ceil(std::max(0.0, bandWidth) / 2));
    return axisIntensityProfile(straightenChromosome(image, axis, {2 * half + 1, 0}), bandWidth);
}

} // namespace kg
