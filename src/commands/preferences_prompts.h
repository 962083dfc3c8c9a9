#pragma once

namespace kg {

class PreferencesEditor;

// The preferences dialog (frmPrefs), shown modally over the main window on an editor
// that has loaded the current profile. Every control acts through `editor` at once; the
// dialog shows what the editor holds.
class PreferencesPrompts {
public:
    virtual ~PreferencesPrompts() = default;
    virtual void showPreferences(PreferencesEditor& editor) = 0;
};

} // namespace kg
