#pragma once

#include "model/karyotype.h"
#include "model/measuring_set.h"

#include <optional>
#include <vector>

namespace kg {

// Micrometres when the set has its magnification and image resolution, else image pixels.
enum class LengthUnit { Micrometres, Pixels };

// One finished chromosome as the measurements table lists it. The arms, r, CI and the class
// are absent for a chromosome without a centromere, r also without a short arm, CI and the
// heterochromatin share for a chromosome of length 0.
struct MeasurementRow {
    int number = 0;
    int rank = 0; // 1 for the longest
    double length = 0;
    std::optional<double> shortArm;
    std::optional<double> longArm;
    std::optional<double> r;  // long arm / short arm
    std::optional<double> CI; // 100 short arm / length
    std::optional<CentromereClass> centromereClass;
    std::optional<double> heterochromatinPercent; // of the length
    bool operator==(const MeasurementRow&) const = default;
};

struct MeasurementTable {
    LengthUnit unit = LengthUnit::Pixels;
    std::vector<MeasurementRow> rows; // in number order
    bool operator==(const MeasurementTable&) const = default;
};

// The finished chromosomes of the set; one being remeasured is not finished until it is
// finished again. Ranks, arms, r, CI and the classes follow the karyotype's rules.
MeasurementTable measurementTable(const MeasuringSet& set);

} // namespace kg
