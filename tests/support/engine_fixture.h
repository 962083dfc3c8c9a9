#pragma once

#include "model/measuring_context.h"
#include "model/tracing.h"
#include "support/fake_view.h"
#include "support/recording_surface.h"
#include "support/scripted_dialogs.h"

#include <gtest/gtest.h>

namespace kg::test {

// A measuring set with scripted dialogs and a recording surface, prepared for its
// first chromosome as a new project leaves it.
class EngineFixture : public ::testing::Test {
protected:
    EngineFixture();

    void click(double x, double y, MouseButton button = MouseButton::Left, Modifiers modifiers = {},
               KeysHeld keys = {});
    void skipTo(double x, double y);

    // Defines a user type through the scripted definition dialog.
    void definePoint(const std::string& description, bool neighboring = false);
    void defineSegment(const std::string& description, bool customColor = false, Color color = 0);

    MeasuringSet set;
    Preferences prefs;
    ScriptedDialogs dialogs;
    Menus menus;
    StatusBar status;
    RecordingSurface surface;
    FakeView view;
    MeasuringContext ctx{set, prefs, dialogs, dialogs, menus, status, surface, view};
};

} // namespace kg::test
