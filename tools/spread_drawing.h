#pragma once

#include "spread_generation.h"

#include <QImage>

namespace kg::spread {

// The photograph of the spread: grey, 8 or 16 bits as its imaging says.
QImage drawSpread(const GeneratedSpread& spread);

} // namespace kg::spread
