#pragma once

#include "commands/prompts.h"

#include <exception>
#include <functional>
#include <string>

namespace kg {

// Reports a failed command of window `formName` (a control name such as "frmMain"):
// the file-not-found window, the comment-component window, silence for a cancelled
// dialog, or the general message naming the window and the error number, with
// `detail` (the cause, such as a full disk and the file) in a line of its own.
void ReportError(const Prompts& prompts, const std::string& formName, int errorNumber,
                 const std::string& detail = {});

// The error number of a failure: its own for our errors, else the closest general one.
int errorNumberOf(const std::exception& failure);

// Runs a command, handing any failure to ReportError; true when it ran to its end.
bool runTrapped(const Prompts& prompts, const std::string& formName, const std::function<void()>& command);

} // namespace kg
