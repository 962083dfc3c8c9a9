#pragma once

#include "color.h"

#include <functional>
#include <optional>
#include <string>

namespace kg {

enum class MessageIcon { None, Information, Exclamation, Critical, Question };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageAnswer { Ok, Cancel, Yes, No };

struct Message {
    std::string title;
    std::string text; // lines joined by a single line feed
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
};

// What the user entered in the point- or segment-type definition dialog.
struct PointTypeDefinition {
    bool isSegment = false;
    std::string description;
    bool neighboring = false;
    bool customColor = false;
    Color color = 0;
};

// The set's identity and calibration as the initial-settings dialog shows and returns them.
struct InitialSettingsValues {
    std::string setId;
    float magnification = -1.0f; // not greater than 0: not defined
};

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

// Every modal interaction with the user. Commands run unchanged against the real
// window and against a scripted implementation in tests.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    virtual MessageAnswer message(const Message& message) = 0;

    // Text-input box; nothing when cancelled.
    virtual std::optional<std::string> input(const std::string& prompt, const std::string& title,
                                             const std::string& defaultText) = 0;

    // The "Too Many Centromeres" question: true to replace, false when cancelled.
    virtual bool replaceCentromere() = 0;

    // The type-definition dialog for type number `number`; nothing when cancelled.
    virtual std::optional<PointTypeDefinition> definePointType(int number) = 0;

    // Tells that `missingPath` is gone and lets the user look for a file of the same
    // name elsewhere; the path the user settled on, or nothing when they gave up.
    virtual std::optional<std::string> locateMissingFile(const std::string& missingPath) = 0;

    // The zoom-factor dialog, preset from the current zoom level; the chosen level
    // (1 to 6 magnifies, -1 to -6 reduces), or nothing when cancelled.
    virtual std::optional<int> zoomFactor(int currentLevel) = 0;

    // The initial-settings dialog, showing `shown` (the set ID box is preset with
    // `projectName` when the set ID is empty). Modal: returns after the dialog closed;
    // otherwise it stays open beside the main window. `onOk` receives what the user
    // confirmed; it is not called when the dialog is cancelled.
    virtual void initialSettings(const InitialSettingsValues& shown, const std::string& projectName,
                                 bool modal, std::function<void(const InitialSettingsValues&)> onOk) = 0;

    // The "Save Current Points List" question before a project is saved: true to save
    // the points list first, false to cancel.
    virtual bool savePointsListFirst() = 0;

    // The file dialogs; the chosen path, or nothing when cancelled.
    virtual std::optional<std::string> openFile(const FileDialogRequest& request) = 0;
    virtual std::optional<std::string> saveFile(const FileDialogRequest& request) = 0;

    // The error window: a caption, a short title and an explanation, with one OK button.
    virtual void errorWindow(const std::string& caption, const std::string& title,
                             const std::string& description) = 0;
};

} // namespace kg
