#pragma once

#include <functional>
#include <optional>
#include <string>

class QImage;
class QPainter;

namespace kg {

enum class FigureFormat { Svg, Pdf, Png, Tiff, Bmp };

// The format a file name asks for by its extension (.svg .pdf .png .tif .tiff .bmp, any case).
std::optional<FigureFormat> figureFormatOf(const std::string& path);

struct FigureSize {
    double widthMm;
    double heightMm;
};

// Writes one figure of `size` to `path`. `paint` draws in millimetres: whatever the format, the
// painter it gets has one unit per millimetre and the figure's top left at the origin, so one
// drawing serves them all (texts through FigureText). SVG is written with its size and viewBox in
// mm; PDF as one page of that size rounded up to whole points (the only page sizes the PDF writer
// knows: at most 0.36 mm more white at the right and bottom); images at `dpi` pixels per inch on
// white, with the dpi in the file's own resolution field. `title` becomes the document's title.
// The file is written whole and then renamed into place, so a failure keeps the previous file;
// failures throw FileAccessError with the text for the user.
void writeFigure(const std::string& path, FigureFormat format, FigureSize size, double dpi,
                 const std::function<void(QPainter&)>& paint, const std::string& title);

// An image already made, as a PNG, TIFF or BMP file (any other format is written as BMP), with the
// resolution it holds; atomic and throwing as writeFigure.
void writeImage(const std::string& path, const QImage& image, FigureFormat format);

} // namespace kg
