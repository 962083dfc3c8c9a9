#pragma once

#include "support/fake_view.h"
#include "model/measuring_context.h"
#include "commands/project_context.h"
#include "support/recording_surface.h"
#include "support/scripted_dialogs.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace kg::test {

// A file of tests/data.
std::string fixturePath(const std::string& name);
std::string fixtureBytes(const std::string& name);

std::string fileBytes(const std::string& path);
void writeBytes(const std::string& path, const std::string& bytes);

// The view as the project commands see it. Loading an image ends the way the real
// one does: no chromosome in progress and the next one prepared.
class FakeProjectHost : public ProjectHost {
public:
    explicit FakeProjectHost(MeasuringContext& ctx) : m_ctx(ctx) {}

    void setBusy(bool on) override { busy = on; }
    void hideImage() override { ++hides; }
    bool checkBitmap(const std::string& path) override;
    void newComments() override { ++commentResets; }
    void loadImage() override;
    std::string zoomCaption() const override { return "(1:1)"; }
    void clearViewFlags() override { ++viewFlagClears; }

    bool busy = false;
    int hides = 0;
    int loads = 0;
    int viewFlagClears = 0;
    int commentResets = 0;
    // What checkBitmap decides: a bitmap of this resolution, or (nothing) no bitmap.
    std::optional<float> bitmapResolution = 0.0f;
    std::string loadedPath;

private:
    MeasuringContext& m_ctx;
};

// A measuring set with its project state, scripted dialogs and a temporary folder.
class ProjectFixture : public ::testing::Test {
protected:
    ProjectFixture();

    std::string tempPath(const std::string& name) const;

    MeasuringSet set;
    Preferences prefs;
    ScriptedDialogs dialogs;
    Menus menus;
    StatusBar status;
    RecordingSurface surface;
    FakeView view;
    MeasuringContext measuring{set, prefs, dialogs, menus, status, surface, view};
    ProjectState project;
    FakeProjectHost host{measuring};
    ProjectContext ctx{measuring, project, host};
    QTemporaryDir dir;
};

} // namespace kg::test
