#pragma once

#include "commands/command_table.h"

#include <QDesktopServices>
#include <functional>

class QUrl;
class QWidget;

namespace kg {

class Dialogs;

// Hands a web address to the desktop; false when nothing could show it.
using UrlOpener = std::function<bool(const QUrl&)>;

// The Help menu's items: the program's web page through `openUrl`, saying on `dialogs`
// when no browser took it; the Citing and About windows over `parent`, the About
// window's User Preferences running the table's mnuPrefs.
void registerHelpCommands(CommandTable& table, QWidget& parent, Dialogs& dialogs,
                          UrlOpener openUrl = &QDesktopServices::openUrl);

} // namespace kg
