#include "figures/karyogram_file.h"

#include "figures/karyogram_painting.h"

namespace kg {

namespace {

constexpr double mmPerInch = 25.4;
constexpr double vectorPixelsPerInch = 300;

bool raster(FigureFormat format)
{
    return format == FigureFormat::Png || format == FigureFormat::Tiff;
}

} // namespace

std::optional<FigureFormat> karyogramFormatOf(const std::string& path)
{
    const std::optional<FigureFormat> format = figureFormatOf(path);
    if (format == FigureFormat::Bmp)
        return std::nullopt;
    return format;
}

double karyogramMmPerPixel(FigureFormat format, double imageResolution)
{
    if (raster(format) && imageResolution > 0)
        return 10 / imageResolution;
    return mmPerInch / vectorPixelsPerInch;
}

void writeKaryogram(const std::string& path, FigureFormat format, const KaryogramLayout& layout,
                    double imageResolution, const std::string& title)
{
    const double mmPerPixel = karyogramMmPerPixel(format, imageResolution);
    const FigureSize size{layout.size.width() * mmPerPixel, layout.size.height() * mmPerPixel};
    writeFigure(
        path, format, size, mmPerInch / mmPerPixel,
        [&](QPainter& painter) { paintKaryogram(painter, layout, mmPerPixel); }, title);
}

} // namespace kg
