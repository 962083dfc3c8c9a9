#pragma once

#include <string>

namespace kg {

// The formula with every absolute R1C1 reference ("r8c3", either case, also as either end
// of a range) replaced by the same cell in absolute A1 form ("$C$8"). Everything else is
// kept as it is: names, function names, numbers, operators, blanks and quoted text. A
// reference only counts as one when no letter, digit, "_" or "." joins it on either side,
// so names such as "Xr1c1" stay names; a row or column outside the sheet stays as written.
std::string a1FormulaOf(const std::string& r1c1);

} // namespace kg
