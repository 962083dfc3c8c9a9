#pragma once

#include <string>

namespace kg {

// The number texts inside the report's formulas: a blank before a non-negative value and
// "-" before a negative one, at most 7 significant digits, no trailing zeros, no "0" before
// the point of a magnitude below 1 (0.5 gives " .5"), "." as decimal point in every locale.
// A value whose general format needs an exponent keeps it ("1E+08", " 1E-07"): the
// spreadsheet reads that as a number too.
std::string num(float x);

// num without its sign character: the magnitude's digits, as row and column numbers of an
// R1C1 reference are written.
std::string mag(float x);

} // namespace kg
