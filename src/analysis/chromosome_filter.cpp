#include "analysis/chromosome_filter.h"

#include <algorithm>

namespace kg {

namespace {

double elongation(const ObjectMask& object)
{
    return object.halfWidth > 0 ? object.area / (object.halfWidth * object.halfWidth) : 0.0;
}

} // namespace

double typicalWidth(const std::vector<ObjectMask>& objects, const ShapeParameters& parameters)
{
    std::vector<double> widths;
    for (const ObjectMask& object : objects) {
        if (elongation(object) >= parameters.minimumElongation && object.halfWidth >= 1)
            widths.push_back(2 * object.halfWidth);
    }
    if (widths.empty())
        return 0;
    std::ranges::nth_element(widths, widths.begin() + static_cast<std::ptrdiff_t>(widths.size() / 2));
    return widths[widths.size() / 2];
}

bool looksLikeChromosome(const ObjectMask& object, double typicalWidth, const ShapeParameters& parameters)
{
    const double width = 2 * object.halfWidth;
    return typicalWidth > 0 && elongation(object) >= parameters.minimumElongation &&
           width >= parameters.narrowest * typicalWidth && width <= parameters.widest * typicalWidth &&
           object.area >= parameters.smallest * typicalWidth * typicalWidth;
}

} // namespace kg
