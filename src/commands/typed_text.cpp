#include "commands/typed_text.h"

#include "model/number_text.h"

#include "storage/file_text.h"
#include "storage/points_list_file.h"
#include "storage/project_file.h"
#include "storage/storage_errors.h"

#include <cmath>

namespace kg {

namespace {
std::optional<std::string> refusalOf(const std::string& text, std::u32string_view forbidden,
                                     const std::string& subject, const std::string& fileKind)
{
    try {
        storableText(text, forbidden, subject, fileKind);
    } catch (const SaveRefusedError& refusal) {
        return std::string(refusal.what());
    }
    return std::nullopt;
}
} // namespace

std::optional<std::string> projectTextRefusal(const std::string& text, const std::string& subject)
{
    return refusalOf(text, projectFormat::unstorable, subject, "project file");
}

std::optional<std::string> pointsListTextRefusal(const std::string& text, const std::string& subject)
{
    return refusalOf(text, pointsListFormat::unstorable, subject, "points-list file");
}

std::optional<float> typedMagnification(const std::string& text)
{
    const auto magnification = static_cast<float>(leadingNumber(text));
    if (!std::isfinite(magnification) || !(magnification > 0))
        return std::nullopt;
    return magnification;
}

std::string invalidMagnificationText()
{
    return "Please enter a valid magnification setting.";
}

std::optional<float> typedResolution(const std::string& text)
{
    if (text.find_first_not_of(" \t") == std::string::npos)
        return 0.0f;
    return typedMagnification(text);
}

std::string invalidResolutionText()
{
    return "Please enter the image resolution in pixels per cm, a number greater than 0,\n"
           "or leave it empty when it is not known.";
}

} // namespace kg
