#include "model/summary.h"

#include "model/number_text.h"

namespace kg {

namespace {

constexpr std::size_t printZoneWidth = 14;

std::string toNextPrintZone(std::string text)
{
    const std::size_t zone = (text.size() / printZoneWidth + 1) * printZoneWidth;
    text.resize(zone, ' ');
    return text;
}

} // namespace

std::vector<std::string> summaryLines(const MeasuringSet& set)
{
    const ChromosomeRecord& c = set.Chromosomes[static_cast<std::size_t>(set.ChromosomeNumber)];
    const double shortArm = static_cast<double>(c.ShortEu) + c.ShortHet;
    const double ratio = shortArm > 0 ? (static_cast<double>(c.LongEu) + c.LongHet) / shortArm : 0.0;

    return {
        "Magnification: " + signedSevenDigitText(set.Magnification) + " ",
        "Chromosome number: " + signedText(set.ChromosomeNumber) + " ",
        "Total length: " + sevenDigitText(c.TotalLength),
        toNextPrintZone("Long/Short: ") + fixedText(ratio, 2),
        "Centromere position: " + sevenDigitText(c.CentromerePos),
        "Long arm euchromatin: " + sevenDigitText(c.LongEu),
        "Long arm heterochromatin: " + sevenDigitText(c.LongHet),
        "Short arm euchromatin: " + sevenDigitText(c.ShortEu),
        "Short arm heterochromatin: " + sevenDigitText(c.ShortHet),
        "",
        "Chromosome  Arm    Distance      %    Type of Point  Distance Off",
        "----------  ---    --------   ------  -------------  ------------",
    };
}

} // namespace kg
