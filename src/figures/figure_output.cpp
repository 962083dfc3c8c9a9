#include "figures/figure_output.h"

#include "platform/app_error.h"
#include "storage/save_file.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <algorithm>
#include <cctype>
#include <cmath>

namespace kg {

namespace {

constexpr double mmPerInch = 25.4;
// The SVG's pixel size only sets the width and height it states in mm; at 100 pixels per mm
// they are exact to a hundredth of a millimetre.
constexpr int svgDpi = 2540;
// QPdfWriter's own resolution; the page is drawn in mm through a scale.
constexpr int pdfDpi = 1200;
constexpr double pointsPerMm = 72.0 / mmPerInch;

std::string lowerCase(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

QByteArray svgBytes(FigureSize size, const std::function<void(QPainter&)>& paint, const QString& title)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setResolution(svgDpi);
    const double pixelsPerMm = svgDpi / mmPerInch;
    svg.setSize(QSize(static_cast<int>(std::lround(size.widthMm * pixelsPerMm)),
                      static_cast<int>(std::lround(size.heightMm * pixelsPerMm))));
    // The painter's units are written as they are: a viewBox in mm makes them millimetres.
    svg.setViewBox(QRectF(0, 0, size.widthMm, size.heightMm));
    svg.setTitle(title);
    QPainter painter(&svg);
    paint(painter);
    painter.end();
    return buffer.data();
}

QByteArray pdfBytes(FigureSize size, const std::function<void(QPainter&)>& paint, const QString& title)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setResolution(pdfDpi);
    pdf.setTitle(title);
    pdf.setCreator(QStringLiteral("Karyographer"));
    // The writer rounds a page to whole points, to the nearest; rounding up keeps the figure whole.
    const QSizeF points(std::ceil(size.widthMm * pointsPerMm), std::ceil(size.heightMm * pointsPerMm));
    pdf.setPageLayout(QPageLayout(QPageSize(points, QPageSize::Point, QString(), QPageSize::ExactMatch),
                                  QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Point));
    QPainter painter(&pdf);
    painter.scale(pdfDpi / mmPerInch, pdfDpi / mmPerInch);
    paint(painter);
    painter.end();
    return buffer.data();
}

const char* imageFormatName(FigureFormat format)
{
    switch (format) {
    case FigureFormat::Png:
        return "png";
    case FigureFormat::Tiff:
        return "tiff";
    default:
        return "bmp";
    }
}

QImage paintedImage(FigureSize size, double dpi, const std::function<void(QPainter&)>& paint,
                    const QString& title)
{
    const double pixelsPerMm = dpi / mmPerInch;
    QImage image(std::max(1, static_cast<int>(std::lround(size.widthMm * pixelsPerMm))),
                 std::max(1, static_cast<int>(std::lround(size.heightMm * pixelsPerMm))),
                 QImage::Format_RGB32);
    const int dotsPerMeter = static_cast<int>(std::lround(pixelsPerMm * 1000.0));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.setText(QStringLiteral("Title"), title);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.scale(pixelsPerMm, pixelsPerMm);
    paint(painter);
    return image;
}

} // namespace

std::optional<FigureFormat> figureFormatOf(const std::string& path)
{
    const std::size_t dot = path.find_last_of('.');
    if (dot == std::string::npos || path.find_first_of("/\\", dot) != std::string::npos)
        return std::nullopt;
    const std::string extension = lowerCase(path.substr(dot + 1));
    if (extension == "svg")
        return FigureFormat::Svg;
    if (extension == "pdf")
        return FigureFormat::Pdf;
    if (extension == "png")
        return FigureFormat::Png;
    if (extension == "tif" || extension == "tiff")
        return FigureFormat::Tiff;
    if (extension == "bmp")
        return FigureFormat::Bmp;
    return std::nullopt;
}

void writeFigure(const std::string& path, FigureFormat format, FigureSize size, double dpi,
                 const std::function<void(QPainter&)>& paint, const std::string& title)
{
    const QString documentTitle = QString::fromStdString(title);
    QByteArray bytes;
    switch (format) {
    case FigureFormat::Svg:
        bytes = svgBytes(size, paint, documentTitle);
        break;
    case FigureFormat::Pdf:
        bytes = pdfBytes(size, paint, documentTitle);
        break;
    default:
        writeImage(path, paintedImage(size, dpi, paint, documentTitle), format);
        return;
    }
    saveFile(path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

void writeImage(const std::string& path, const QImage& image, FigureFormat format)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, imageFormatName(format));
    if (!writer.write(image))
        throw FileAccessError("Could not save " + path + ": " + writer.errorString().toStdString());
    saveFile(path,
             std::string_view(buffer.data().constData(), static_cast<std::size_t>(buffer.data().size())));
}

} // namespace kg
