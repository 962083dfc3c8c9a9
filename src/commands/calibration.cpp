#include "commands/calibration.h"

#include "commands/display_overlay_commands.h"
#include "commands/project_texts.h"
#include "commands/typed_text.h"
#include "model/number_text.h"

#include <cmath>
#include <limits>

namespace kg {

namespace {

constexpr const char* title = "Calibrate";

void endCalibration(Document& doc, Services& services)
{
    doc.calibration = CalibrationState{};
    services.window.showNote("");
    services.window.showCalibrationLine(std::nullopt);
}

// The line's length as typed; asked again after a refusal, nothing on Cancel.
std::optional<double> askLength(Services& services, double pixels)
{
    Dialogs& dialogs = services.prompts.dialogs;
    const std::string prompt = "The line is " + fixedText(pixels, 1) +
                               " image pixels long.\nEnter its length in micrometres (\xC2\xB5m):";
    while (true) {
        const std::optional<std::string> typed = dialogs.input(prompt, title, "");
        if (!typed)
            return std::nullopt;
        const double micrometres = userTypedNumber(*typed).value_or(0);
        if (std::isfinite(micrometres) && micrometres > 0)
            return micrometres;
        dialogs.message(programMessage("Please enter the length as a number of micrometres greater than 0.",
                                       MessageIcon::Exclamation));
    }
}

void calibrateFrom(Document& doc, Services& services, double pixels)
{
    Dialogs& dialogs = services.prompts.dialogs;
    if (pixels < 1) {
        dialogs.message(programMessage("The two ends are less than one image pixel apart.\n"
                                       "Click both ends of the scale bar, then try again.",
                                       MessageIcon::Exclamation));
        return;
    }
    const std::optional<double> micrometres = askLength(services, pixels);
    if (!micrometres)
        return;
    MeasuringSet& set = doc.set;
    const std::optional<float> magnification =
        calibratedMagnification(pixels, set.ImageResolution, *micrometres);
    if (!magnification) {
        dialogs.message(
            programMessage("This line and length give no usable magnification.", MessageIcon::Exclamation));
        return;
    }
    const std::string old = set.Magnification > 0 ? sevenDigitText(set.Magnification) : "(Not defined)";
    const Message confirmation = programMessage(
        "A line of " + fixedText(pixels, 1) + " pixels measuring " + sevenDigitText(*micrometres) +
            " \xC2\xB5m at " + sevenDigitText(set.ImageResolution) +
            " pixels per cm gives a magnification of " + sevenDigitText(*magnification) +
            ".\n\nMagnification now: " + old + "\nNew magnification: " + sevenDigitText(*magnification) +
            "\n\nSet the new magnification?",
        MessageIcon::Question, MessageButtons::YesNo);
    if (dialogs.message(confirmation) != MessageAnswer::Yes)
        return;
    if (*magnification != set.Magnification)
        set.ProjectChanged = true;
    set.Magnification = *magnification;
    services.status.setText(
        3, magnificationPanelText(set.Magnification, doc.view.ZoomFactor, doc.view.ZoomCaption));
    showNewScale(doc, services);
}

} // namespace

double calibrationLineLength(ImagePoint first, ImagePoint second)
{
    return std::hypot(static_cast<double>(second.x - first.x), static_cast<double>(second.y - first.y));
}

std::optional<float> calibratedMagnification(double pixels, float imageResolution, double micrometres)
{
    if (!(pixels > 0) || !(imageResolution > 0) || !(micrometres > 0))
        return std::nullopt;
    const double magnification = pixels * 10000.0 / (static_cast<double>(imageResolution) * micrometres);
    if (!std::isfinite(magnification) || magnification > std::numeric_limits<float>::max() ||
        static_cast<float>(magnification) <= 0)
        return std::nullopt;
    return static_cast<float>(magnification);
}

void startCalibration(Document& doc, Services& services)
{
    Dialogs& dialogs = services.prompts.dialogs;
    if (!doc.project.ImageOpen) {
        dialogs.message(programMessage("There is no image to calibrate.", MessageIcon::Exclamation));
        return;
    }
    if (!(doc.set.ImageResolution > 0)) {
        dialogs.message(
            programMessage("The image resolution is not known, so a length on the image cannot be\n"
                           "turned into micrometres. Enter the resolution in pixels per cm in\n"
                           "Set > Initial Settings first, then calibrate.",
                           MessageIcon::Exclamation));
        return;
    }
    doc.calibration = CalibrationState{true, std::nullopt};
    services.window.showNote("Calibrate: click one end of the scale bar (right click gives up).");
}

bool calibrationPress(Document& doc, Services& services, MouseButton button, PointF position)
{
    if (!doc.calibration.Armed)
        return false;
    if (button != MouseButton::Left) {
        endCalibration(doc, services);
        return true;
    }
    const ImagePoint end = toImagePixels(position, doc.view.ZoomFactor);
    if (!doc.calibration.FirstEnd) {
        doc.calibration.FirstEnd = end;
        services.window.showNote("Calibrate: now click the other end of the scale bar.");
        services.window.showCalibrationLine(end);
        return true;
    }
    const ImagePoint first = *doc.calibration.FirstEnd;
    endCalibration(doc, services);
    calibrateFrom(doc, services, calibrationLineLength(first, end));
    return true;
}

void abandonCalibration(Document& doc, Services& services)
{
    if (doc.calibration.Armed)
        endCalibration(doc, services);
}

} // namespace kg
