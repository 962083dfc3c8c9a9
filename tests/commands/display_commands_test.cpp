#include "commands/display_commands.h"

#include "command_fixture.h"
#include "commands/project_commands.h"
#include "view/image_loading.h"

#include <gtest/gtest.h>

namespace kg {
namespace {

class DisplayCommands : public test::CommandFixture {
protected:
    DisplayCommands()
    {
        project.ImageOpen = true;
        set.ImagePath = test::fixturePath("grey16.tif");
        loadProjectImage(doc, services, readImage(set.ImagePath));
        set.ProjectChanged = false;
    }
};

// Only the screen follows: the pixels, the project and its saved state stay.
TEST_F(DisplayCommands, ARangeChangesTheDisplayAndNothingElse)
{
    const QImage pixels = view.Bitmap;
    showBrightnessContrast(doc, services);
    EXPECT_TRUE(window.levels.shown);
    EXPECT_EQ(window.levels.range, (DisplayRange{1000, 5000}));

    const int changes = window.pictureChanges;
    changeDisplayRange(doc, services, {2000, 90000});
    EXPECT_EQ(view.Display, (DisplayRange{2000, 65535}));
    EXPECT_EQ(window.levels.range, view.Display);
    EXPECT_EQ(window.pictureChanges, changes + 1);
    EXPECT_EQ(view.Lookup.grey16()[2000], qRgb(0, 0, 0));

    resetDisplayRange(doc, services);
    EXPECT_EQ(view.Display, (DisplayRange{0, 65535}));
    stretchDisplayRange(doc, services);
    EXPECT_EQ(view.Display, (DisplayRange{1000, 5000}));

    EXPECT_EQ(view.Bitmap, pixels);
    EXPECT_FALSE(set.ProjectChanged);
}

TEST_F(DisplayCommands, WithoutAnImageThereIsNothingToAdjust)
{
    project.ImageOpen = false;
    dialogs.answerMessage();
    showBrightnessContrast(doc, services);
    EXPECT_FALSE(window.levels.shown);
    EXPECT_EQ(dialogs.messages().back().text, "There is no image to adjust.");
}

} // namespace
} // namespace kg
