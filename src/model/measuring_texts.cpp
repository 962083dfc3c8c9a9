#include "model/measuring_texts.h"

#include "model/measuring_set.h"
#include "model/number_text.h"

namespace kg {

std::string currentChromosomeText(int number, int count)
{
    return "Current chromosome: " + signedText(number) + " of " + signedText(count) + "   ";
}

Message tooManyPointsMessage(PointLimitWording wording)
{
    const std::string numbered =
        "You have exceeded maximum point number (" + signedText(limits::maxTraceEvents) + ").";
    std::string first =
        wording == PointLimitWording::Plain ? "You have exceeded maximum point number." : numbered;
    const std::string lineBreak = wording == PointLimitWording::WithNumberCrLf ? "\r\n" : "\n";
    return Message{"Too many points",
                   first + lineBreak + "If you enter more point data, the last point will be overwritten." +
                       lineBreak + "You may proceed with other analyses.",
                   MessageIcon::Exclamation, MessageButtons::Ok};
}

Message tooManyChromosomesMessage()
{
    return Message{"Too many chromosomes",
                   "You have exceeded maximum chromosome number (" + signedText(limits::maxChromosomes) +
                       ").\n" +
                       "If you enter more chromosome data, the last chromosome will be overwritten.\n" +
                       "You may proceed with other analyses.",
                   MessageIcon::Exclamation, MessageButtons::Ok};
}

} // namespace kg
