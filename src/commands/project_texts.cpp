#include "commands/project_texts.h"

#include "model/number_text.h"
#include "platform/file_name_of.h"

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

std::string presetNameOf(const std::string& projectName, const std::string& projectPath)
{
    if (!projectName.empty())
        return projectName;
    const std::string file = FileNameOf(projectPath);
    const std::size_t dot = file.rfind('.');
    const std::string base = dot == std::string::npos || dot == 0 ? file : file.substr(0, dot);
    return base.empty() ? std::string("Karyographer") : base;
}

std::string resolutionSourceText(ResolutionSource source)
{
    switch (source) {
    case ResolutionSource::ImageFile:
        return "from the image file";
    case ResolutionSource::LastProject:
        return "kept from the last project";
    case ResolutionSource::ProjectFile:
        return "saved with the project";
    case ResolutionSource::Typed:
        return "entered by hand";
    }
    return {};
}

} // namespace kg
