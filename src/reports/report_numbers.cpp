#include "reports/report_numbers.h"

#include "model/number_text.h"

namespace kg {

std::string num(float x)
{
    // Negative zero is written as zero, never as "-0".
    const double value = x == 0.0f ? 0.0 : static_cast<double>(x);
    std::string digits = sevenDigitText(value < 0 ? -value : value);
    if (digits.size() > 1 && digits[0] == '0' && digits[1] == '.')
        digits.erase(0, 1);
    return (value < 0 ? "-" : " ") + digits;
}

std::string mag(float x)
{
    return num(x).substr(1);
}

} // namespace kg
