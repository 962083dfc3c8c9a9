// Draws the sample metaphase spread of examples/: two dozen banded chromosomes with
// centromere constrictions on a noisy light background, as an 8-bit grey bitmap whose
// header carries a resolution.

#include "sample_spread_layout.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>

namespace {

using kg::sample::SampleChromosome;
using kg::sample::Sequence;

void drawChromosome(QPainter& painter, Sequence& random, const SampleChromosome& c)
{
    painter.save();
    painter.translate(c.centreX, c.centreY);
    painter.rotate(c.angle);

    QPainterPath body;
    const double half = c.length / 2;
    const double pinch = -half + c.centromere * c.length;
    const double w = c.width;
    body.addRoundedRect(QRectF(-half, -w / 2, pinch + half + 0.5, w), w / 2, w / 2);
    body.addRoundedRect(QRectF(pinch - 0.5, -w / 2, half - pinch + 0.5, w), w / 2, w / 2);
    body.addRect(QRectF(pinch - 2, -w * 0.25, 4, w * 0.5));
    body.setFillRule(Qt::WindingFill);
    painter.fillPath(body, QColor(70, 70, 70));

    // Darker bands across the arms.
    painter.setClipPath(body);
    for (double x = -half + random.between(2, 5); x < half; x += random.between(4, 9))
        painter.fillRect(QRectF(x, -w, random.between(1.2, 2.5), 2 * w), QColor(35, 35, 35));
    painter.restore();
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_sample_spread OUTPUT.bmp\n");
        return 2;
    }

    using namespace kg::sample;
    QImage picture(spreadWidth, spreadHeight, QImage::Format_RGB32);
    Sequence random(1224);
    for (int y = 0; y < spreadHeight; ++y) {
        for (int x = 0; x < spreadWidth; ++x) {
            const int grey = 214 + static_cast<int>(random.between(-10, 10));
            picture.setPixel(x, y, qRgb(grey, grey, grey));
        }
    }
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const SampleChromosome& chromosome : sampleSpreadLayout())
        drawChromosome(painter, random, chromosome);
    painter.end();

    QImage grey = picture.convertToFormat(QImage::Format_Grayscale8).convertToFormat(QImage::Format_Indexed8);
    grey.setDotsPerMeterX(pixelsPerMetre);
    grey.setDotsPerMeterY(pixelsPerMetre);
    if (!grey.save(QString::fromLocal8Bit(argv[1]), "BMP")) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
