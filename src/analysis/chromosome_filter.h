#pragma once

#include "analysis/object_mask.h"

#include <vector>

namespace kg {

struct ShapeParameters {
    // Area over half-width squared: about 3 for a round nucleus, 5 for a chromosome 1.5 widths long.
    double minimumElongation = 4.5;
    // The object's width against the spread's typical chromosome width.
    double narrowest = 0.45;
    double widest = 2.2;
    // The least area, in typical widths squared: smaller is a speck.
    double smallest = 0.6;
};

// The width of a typical chromosome of the image (the median of its elongated objects'), so that
// every scale follows the magnification without a setting; 0 without any.
double typicalWidth(const std::vector<ObjectMask>& objects, const ShapeParameters& parameters = {});

// Drops nuclei (wide and round), debris and specks (small or not elongated).
bool looksLikeChromosome(const ObjectMask& object, double typicalWidth,
                         const ShapeParameters& parameters = {});

} // namespace kg
