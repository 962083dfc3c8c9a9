// Draws the sample metaphase spread of examples/: two dozen banded chromosomes with
// centromere constrictions on a noisy light background, as an 8-bit grey bitmap whose
// header carries a resolution. The drawing is fixed by its own random sequence, so the
// file comes out the same on every machine.

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <cstdio>

namespace {

// A small linear congruential sequence: unlike the standard distributions its values
// do not depend on the library.
class Sequence {
public:
    double next()
    {
        m_state = m_state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(m_state >> 11) / static_cast<double>(1ULL << 53);
    }
    double between(double low, double high) { return low + (high - low) * next(); }

private:
    unsigned long long m_state = 20261224;
};

void drawChromosome(QPainter& painter, Sequence& random, QPointF centre, double length, double angle)
{
    const double width = random.between(5.5, 7.5);
    const double centromere = random.between(0.25, 0.5);
    painter.save();
    painter.translate(centre);
    painter.rotate(angle);

    QPainterPath body;
    const double half = length / 2;
    const double pinch = -half + centromere * length;
    body.addRoundedRect(QRectF(-half, -width / 2, pinch + half + 0.5, width), width / 2, width / 2);
    body.addRoundedRect(QRectF(pinch - 0.5, -width / 2, half - pinch + 0.5, width), width / 2, width / 2);
    body.addRect(QRectF(pinch - 2, -width * 0.25, 4, width * 0.5));
    body.setFillRule(Qt::WindingFill);
    painter.fillPath(body, QColor(70, 70, 70));

    // Darker bands across the arms.
    painter.setClipPath(body);
    for (double x = -half + random.between(2, 5); x < half; x += random.between(4, 9))
        painter.fillRect(QRectF(x, -width, random.between(1.2, 2.5), 2 * width), QColor(35, 35, 35));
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

    constexpr int width = 288;
    constexpr int height = 216;
    QImage picture(width, height, QImage::Format_RGB32);
    Sequence random;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int grey = 214 + static_cast<int>(random.between(-10, 10));
            picture.setPixel(x, y, qRgb(grey, grey, grey));
        }
    }

    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    constexpr int columns = 6;
    constexpr int rows = 4;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const QPointF centre((column + 0.5) * width / columns + random.between(-8, 8),
                                 (row + 0.5) * height / rows + random.between(-6, 6));
            drawChromosome(painter, random, centre, random.between(22, 44), random.between(0, 180));
        }
    }
    painter.end();

    QImage grey = picture.convertToFormat(QImage::Format_Grayscale8).convertToFormat(QImage::Format_Indexed8);
    constexpr int pixelsPerMetre = 11811; // 300 pixels per inch
    grey.setDotsPerMeterX(pixelsPerMetre);
    grey.setDotsPerMeterY(pixelsPerMetre);
    if (!grey.save(QString::fromLocal8Bit(argv[1]), "BMP")) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
