#include "commands/typed_text.h"

#include "storage/file_text.h"
#include "storage/points_list_file.h"
#include "storage/project_file.h"
#include "storage/storage_errors.h"

#include <QLocale>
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

NumberConvention userNumberConvention()
{
    const QLocale locale;
    return {locale.decimalPoint().toStdString(), locale.groupSeparator().toStdString()};
}

std::optional<double> userTypedNumber(const std::string& text)
{
    return typedNumber(text, userNumberConvention());
}

std::optional<long long> userTypedInteger(const std::string& text)
{
    return typedInteger(text, userNumberConvention());
}

std::optional<float> typedMagnification(const std::string& text)
{
    const std::optional<double> typed = userTypedNumber(text);
    if (!typed)
        return std::nullopt;
    const auto magnification = static_cast<float>(*typed);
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
