#pragma once

#include <functional>
#include <optional>
#include <string>

namespace kg {

// The set's identity and calibration as the initial-settings dialog shows and returns them.
struct InitialSettingsValues {
    std::string setId;
    float magnification = -1.0f;  // not greater than 0: not defined
    float imageResolution = 0.0f; // pixels per cm; not greater than 0: not known
    std::string resolutionSource; // shown only: where the resolution came from
};

// The project commands' own dialogs.
class ProjectPrompts {
public:
    virtual ~ProjectPrompts() = default;

    // Tells that `missingPath` is gone and lets the user look for a file of the same
    // name elsewhere; the path the user settled on, or nothing when they gave up.
    virtual std::optional<std::string> locateMissingFile(const std::string& missingPath) = 0;

    // The initial-settings dialog, showing `shown` (the set ID box is preset with
    // `projectName` when the set ID is empty). Modal: returns after the dialog closed;
    // otherwise it stays open beside the main window. `onOk` receives what the user
    // confirmed; it is not called when the dialog is cancelled.
    virtual void initialSettings(const InitialSettingsValues& shown, const std::string& projectName,
                                 bool modal, std::function<void(const InitialSettingsValues&)> onOk) = 0;

    // The "Save Current Points List" question before a project is saved: true to save
    // the points list first, false to cancel.
    virtual bool savePointsListFirst() = 0;
};

} // namespace kg
