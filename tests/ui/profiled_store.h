#pragma once

#include "commands/user_profiles.h"
#include "storage/qt_settings_store.h"
#include "support/scripted_dialogs.h"

#include <QTemporaryDir>

namespace kg::test {

// A settings store in a temporary folder that has had its first run, so a window
// started on it asks nothing.
struct ProfiledStore {
    ProfiledStore()
    {
        ScriptedDialogs firstRun;
        firstRun.answerMessage();
        createDefaultSettings(store, nullptr, firstRun);
    }
    QTemporaryDir folder;
    QtSettingsStore store{folder.path()};
};

} // namespace kg::test
