#pragma once

#include "platform/color.h"

#include <optional>
#include <string>

namespace kg {

enum class MessageIcon { None, Information, Exclamation, Critical, Question };
// ContinueCancel answers Ok for Continue.
enum class MessageButtons { Ok, OkCancel, ContinueCancel, YesNo, YesNoCancel };
enum class MessageAnswer { Ok, Cancel, Yes, No };

struct Message {
    std::string title;
    std::string text; // lines joined by a single line feed
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
};

// The title every message box carries unless its text names another.
constexpr const char* programTitle = "Karyographer";

// A message box with the program's own title.
inline Message programMessage(std::string text, MessageIcon icon, MessageButtons buttons = MessageButtons::Ok)
{
    return Message{programTitle, std::move(text), icon, buttons};
}

// A file dialog as the commands ask for it.
struct FileDialogRequest {
    std::string title;
    std::string filter;  // pairs of description and pattern joined by "|": "Bitmap (*.bmp)|*.bmp"
    int filterIndex = 1; // the pair selected at first, from 1
    std::string initialFolder;
    std::string presetName;
    bool mustExist = false;        // open dialogs: only existing files
    bool confirmOverwrite = false; // save dialogs: ask before replacing a file
};

// The generic modal prompts. The program's own dialogs are declared by the subsystem
// that shows them, next to its commands; both run unchanged against the real window
// and against a scripted implementation in tests.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    virtual MessageAnswer message(const Message& message) = 0;

    // Text-input box; nothing when cancelled.
    virtual std::optional<std::string> input(const std::string& prompt, const std::string& title,
                                             const std::string& defaultText) = 0;

    // The file dialogs; the chosen path, or nothing when cancelled.
    virtual std::optional<std::string> openFile(const FileDialogRequest& request) = 0;
    virtual std::optional<std::string> saveFile(const FileDialogRequest& request) = 0;

    // The short-name entry (frmEnterText): letters, digits and spaces, at most
    // `maximumLength` of them; nothing when cancelled.
    virtual std::optional<std::string> enterText(const std::string& prompt, const std::string& caption,
                                                 int maximumLength) = 0;

    // The platform's colour choice; nothing when cancelled.
    virtual std::optional<Color> chooseColor() = 0;

    // The folder browser, starting at `startFolder`; nothing when cancelled.
    virtual std::optional<std::string> browseFolder(const std::string& startFolder) = 0;
};

} // namespace kg
