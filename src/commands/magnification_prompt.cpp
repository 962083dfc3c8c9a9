#include "commands/magnification_prompt.h"

#include "commands/typed_text.h"

namespace kg {

bool askForMagnification(Dialogs& dialogs, MeasuringSet& set)
{
    while (set.Magnification <= 0) {
        const std::optional<std::string> answer =
            dialogs.input("Please enter the magnification of this image.", programTitle, "");
        if (!answer || answer->empty())
            return false;
        if (const std::optional<float> magnification = typedMagnification(*answer))
            set.Magnification = *magnification;
        else
            dialogs.message(programMessage(invalidMagnificationText(), MessageIcon::Exclamation));
    }
    return true;
}

} // namespace kg
