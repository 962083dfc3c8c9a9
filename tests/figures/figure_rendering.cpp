#include "figures/figure_rendering.h"

#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace kg::test {

namespace {

constexpr double mmPerInch = 25.4;

// Runs one of the renderers that scripts/bootstrap installs.
bool run(const QString& program, const QStringList& arguments)
{
    const QString found = QStandardPaths::findExecutable(program);
    if (found.isEmpty()) {
        ADD_FAILURE() << program.toStdString() << " is not installed (scripts/bootstrap installs it)";
        return false;
    }
    QProcess process;
    process.start(found, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << " failed: " << process.readAllStandardError().toStdString();
        return false;
    }
    return true;
}

QImage qtSvgPicture(const std::string& path, double pixelsPerMm)
{
    QSvgRenderer renderer(QString::fromStdString(path));
    if (!renderer.isValid()) {
        ADD_FAILURE() << "Qt does not read " << path;
        return {};
    }
    const QRectF box = renderer.viewBoxF();
    QImage picture(static_cast<int>(std::lround(box.width() * pixelsPerMm)),
                   static_cast<int>(std::lround(box.height() * pixelsPerMm)), QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    renderer.render(&painter);
    return picture;
}

QImage rsvgPicture(const std::string& path, double pixelsPerMm)
{
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("out.png"));
    const QString dpi = QString::number(pixelsPerMm * mmPerInch);
    if (!run(QStringLiteral("rsvg-convert"), {QStringLiteral("--dpi-x"), dpi, QStringLiteral("--dpi-y"), dpi,
                                              QStringLiteral("--background-color"), QStringLiteral("white"),
                                              QStringLiteral("-o"), out, QString::fromStdString(path)}))
        return {};
    return QImage(out).convertToFormat(QImage::Format_RGB32);
}

QImage popplerPicture(const std::string& path, double pixelsPerMm)
{
    QTemporaryDir dir;
    const QString stem = dir.filePath(QStringLiteral("page"));
    if (!run(QStringLiteral("pdftoppm"),
             {QStringLiteral("-r"), QString::number(pixelsPerMm * mmPerInch), QStringLiteral("-png"),
              QStringLiteral("-singlefile"), QString::fromStdString(path), stem}))
        return {};
    return QImage(stem + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

bool near(QRgb pixel, QColor colour)
{
    constexpr int tolerance = 60;
    return std::abs(qRed(pixel) - colour.red()) < tolerance &&
           std::abs(qGreen(pixel) - colour.green()) < tolerance &&
           std::abs(qBlue(pixel) - colour.blue()) < tolerance;
}

} // namespace

std::vector<Rendering> renderings(const std::string& path, FigureFormat format, double pixelsPerMm)
{
    switch (format) {
    case FigureFormat::Svg:
        return {{"QSvgRenderer", qtSvgPicture(path, pixelsPerMm)},
                {"rsvg-convert", rsvgPicture(path, pixelsPerMm)}};
    case FigureFormat::Pdf:
        return {{"pdftoppm", popplerPicture(path, pixelsPerMm)}};
    default:
        return {{"QImage", QImage(QString::fromStdString(path)).convertToFormat(QImage::Format_RGB32)}};
    }
}

QRect inkBounds(const QImage& picture, QColor colour, QRect within)
{
    QRect bounds;
    const QRect area = within & picture.rect();
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (near(picture.pixel(x, y), colour))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

QRect inkBounds(const QImage& picture, QColor colour)
{
    return inkBounds(picture, colour, picture.rect());
}

namespace {

bool inked(QRgb pixel)
{
    return qRed(pixel) < 200 || qGreen(pixel) < 200 || qBlue(pixel) < 200;
}

} // namespace

int inkCount(const QImage& picture)
{
    int count = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            count += inked(picture.pixel(x, y)) ? 1 : 0;
    return count;
}

int inkWithoutCounterpart(const QImage& a, const QImage& b)
{
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            if (!inked(a.pixel(x, y)))
                continue;
            bool near = false;
            for (int dy = -1; dy <= 1 && !near; ++dy)
                for (int dx = -1; dx <= 1 && !near; ++dx)
                    near = b.valid(x + dx, y + dy) && inked(b.pixel(x + dx, y + dy));
            count += near ? 0 : 1;
        }
    return count;
}

} // namespace kg::test
