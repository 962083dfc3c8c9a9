#pragma once

#include "platform/dialogs.h"

#include <string>

namespace kg {

// Texts that several measuring commands show.

// "Current chromosome:  n of  m   " for status panel 4.
std::string currentChromosomeText(int number, int count);

// The "Too many points" notice. The record-point, centromere and finish commands
// each word it their own way.
enum class PointLimitWording { Plain, WithNumber, WithNumberCrLf };
Message tooManyPointsMessage(PointLimitWording wording);

Message tooManyChromosomesMessage();

} // namespace kg
