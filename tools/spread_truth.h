#pragma once

#include "spread_generation.h"

#include <QByteArray>
#include <QString>

namespace kg::spread {

// The ground truth of the spread as JSON: its size and condition, every chromosome's axis
// from tip to tip with its length, centromere and width, and the distractors.
QByteArray truthJson(const GeneratedSpread& spread, const QString& imageName);

} // namespace kg::spread
