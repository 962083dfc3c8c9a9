#include "project_texts.h"

#include "file_name_of.h"
#include "number_text.h"

namespace kg {

namespace {
constexpr const char* panelEnd = "   ";
} // namespace

std::string projectPanelText(const std::string& projectPath)
{
    return "Project: " + FileNameOf(projectPath) + panelEnd;
}

std::string setIdPanelText(const std::string& setId)
{
    return "Set ID: " + setId + panelEnd;
}

std::string magnificationPanelText(float magnification, float zoomFactor, const std::string& zoomCaption)
{
    const float seen = zoomFactor * magnification;
    return "Mag: " + signedSevenDigitText(seen) + " " + zoomCaption + panelEnd;
}

Message oldProjectFormatMessage()
{
    return Message{"Old Project File Format",
                   "This project was created with a previous version\n"
                   "of Karyographer.  It will be saved as a newer format, \n"
                   "and cannot be opened with the older version.",
                   MessageIcon::Information, MessageButtons::Ok};
}

} // namespace kg
