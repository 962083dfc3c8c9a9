#pragma once

#include "model/measuring_set.h"

#include <QImage>
#include <map>
#include <vector>

namespace kg {

// The intensity along each finished chromosome's traced axis on `image`, short arm first, by
// chromosome number: the bands that tell homologues apart. Each is the mean across the
// chromosome's own width at half contrast, so that background beside a thin chromosome does not
// flatten its bands. Empty without an image.
std::map<int, std::vector<double>> bandProfiles(const QImage& image, const MeasuringSet& set);

} // namespace kg
