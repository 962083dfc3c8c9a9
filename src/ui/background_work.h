#pragma once

#include "commands/host_window.h"

#include <QString>
#include <functional>

class QWidget;

namespace kg {

// Runs `work` on a thread of its own while this thread goes on painting, and returns when it
// is done. A progress dialog over `parent` shows once it takes longer than half a second; its
// Cancel makes the work's progress return false. A failure of the work is thrown here.
void runWithProgressDialog(QWidget& parent, const QString& label,
                           const std::function<void(const BackgroundProgress&)>& work);

} // namespace kg
