#include "figures/idiogram_picture_file.h"

#include "figures/figure_output.h"
#include "idiogram/painter_idiogram_surface.h"
#include "idiogram/recorded_picture.h"

#include <QPainter>

namespace kg {

namespace {

// The picture's pixels are the screen's: at the usual 96 per inch the vector figure is as large
// on paper as the window shows it.
constexpr double mmPerPixel = 25.4 / 96.0;

} // namespace

void writeIdiogramPicture(const std::string& path, const RecordedPicture& picture)
{
    const std::optional<FigureFormat> format = figureFormatOf(path);
    if (format == FigureFormat::Svg || format == FigureFormat::Pdf) {
        const QImage& image = picture.image();
        const FigureSize size{image.width() * mmPerPixel, image.height() * mmPerPixel};
        writeFigure(
            path, *format, size, 96.0,
            [&picture, size](QPainter& painter) {
                painter.fillRect(QRectF(0, 0, size.widthMm, size.heightMm), Qt::white);
                painter.scale(mmPerPixel, mmPerPixel);
                PainterIdiogramSurface surface(painter);
                picture.replay(surface);
            },
            "Idiogram");
        return;
    }
    writeImage(path, picture.image(), format.value_or(FigureFormat::Bmp));
}

} // namespace kg
