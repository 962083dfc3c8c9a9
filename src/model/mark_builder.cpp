#include "model/mark_builder.h"

#include "model/image_pixels.h"

namespace kg {

Mark markOf(const MeasuringSet& set, int code, std::int32_t color, PointF viewPosition, double zoomFactor)
{
    const ImagePoint at = toImagePixels(viewPosition, zoomFactor);
    Mark mark;
    mark.Chromosome = static_cast<std::int16_t>(set.ChromosomeNumber);
    mark.Code = static_cast<std::int16_t>(code);
    mark.Color = color;
    mark.X = at.x;
    mark.Y = at.y;
    return mark;
}

} // namespace kg
