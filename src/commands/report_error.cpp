#include "commands/report_error.h"

#include "model/number_text.h"
#include "platform/app_error.h"

#include <array>
#include <ios>
#include <new>

namespace kg {

namespace {

std::string errorCaption(int number)
{
    return "Error: #" + signedText(number);
}

bool cancelIsSilentOn(const std::string& formName)
{
    static const std::array<const char*, 4> forms{"frmMain", "frmAddText", "frmDefinePoint", "frmData"};
    for (const char* form : forms) {
        if (formName == form)
            return true;
    }
    return false;
}

} // namespace

void ReportError(const Prompts& prompts, const std::string& formName, int errorNumber,
                 const std::string& detail)
{
    if (errorNumber == errorNumbers::fileNotFound) {
        prompts.errors.errorWindow(
            errorCaption(errorNumber), "File not found",
            "This file cannot be found.  Verify that the directory and file name are correct.");
        return;
    }
    if (formName == "frmMain" && errorNumber == errorNumbers::documentComponent) {
        prompts.errors.errorWindow(errorCaption(errorNumber), "WordPad is not properly installed",
                                   "Karyographer uses the application WordPad for comments.  WordPad is one "
                                   "of the accessories included "
                                   "with Microsoft Windows 95 and Windows NT 4.0.  Please verify that "
                                   "WordPad (wordpad.exe) is installed "
                                   "correctly on your computer.");
        return;
    }
    if (errorNumber == errorNumbers::dialogCancelled && cancelIsSilentOn(formName))
        return;
    prompts.dialogs.message(Message{"Error encountered",
                                    "Form '" + formName + "' caused an error: " + signedText(errorNumber) +
                                        "\nWrite down what you were trying to do, which form\n"
                                        "caused the error, and what the error number is.  Then\n"
                                        "contact the developers with this information." +
                                        (detail.empty() ? std::string() : "\n" + detail),
                                    MessageIcon::Critical, MessageButtons::Ok});
}

int errorNumberOf(const std::exception& failure)
{
    if (const auto* own = dynamic_cast<const AppError*>(&failure))
        return own->number();
    if (dynamic_cast<const std::bad_alloc*>(&failure) != nullptr)
        return errorNumbers::outOfMemory;
    if (dynamic_cast<const std::ios_base::failure*>(&failure) != nullptr)
        return errorNumbers::fileAccess;
    return errorNumbers::internalError;
}

bool runTrapped(const Prompts& prompts, const std::string& formName, const std::function<void()>& command)
{
    try {
        command();
        return true;
    } catch (const std::exception& failure) {
        const auto* own = dynamic_cast<const AppError*>(&failure);
        ReportError(prompts, formName, errorNumberOf(failure),
                    own != nullptr ? own->detail() : std::string());
    }
    return false;
}

} // namespace kg
