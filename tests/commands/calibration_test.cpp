#include "commands/calibration.h"

#include "command_fixture.h"
#include "commands/measuring_commands.h"
#include "commands/project_commands.h"
#include "commands/project_texts.h"
#include "view/image_loading.h"

#include <functional>
#include <gtest/gtest.h>

namespace kg {
namespace {

TEST(CalibratedMagnification, MakesTheLineMeasureItsLength)
{
    const struct {
        double pixels;
        float resolution;
        double micrometres;
        std::optional<float> magnification;
    } cases[] = {
        {100, 100, 10, 1000.0f}, // 100 px at 100 px/cm is 0.1 cm: 10 um at 1000x
        {236.22, 118.11f, 20, 1000.0f}, {50, 100, 10, 500.0f},
        {0, 100, 10, std::nullopt},     {100, 0, 10, std::nullopt},         // no resolution
        {100, 100, 0, std::nullopt},    {1e300, 100, 1e-300, std::nullopt}, // beyond a float
    };
    for (const auto& c : cases) {
        const std::optional<float> got = calibratedMagnification(c.pixels, c.resolution, c.micrometres);
        ASSERT_EQ(got.has_value(), c.magnification.has_value()) << c.pixels;
        if (got) {
            EXPECT_NEAR(*got, *c.magnification, 1e-2) << c.pixels;
        }
    }
}

// An open 8-bit TIFF at zoom 2 with one chromosome in progress.
class Calibration : public test::CommandFixture {
protected:
    Calibration()
    {
        project.ImageOpen = true;
        set.ImagePath = test::fixturePath("grey8.tif");
        loadProjectImage(doc, services, readImage(set.ImagePath));
        set.ImageResolution = 100;
        set.Magnification = 400;
        set.ProjectChanged = false;
        view.ZoomFactor = 2;
        pressOnPicture(doc, services, MouseButton::Left, {}, {}, {10, 10});
        marksBefore = set.markCount();
    }

    void clickEnds()
    {
        startCalibration(doc, services);
        pressOnPicture(doc, services, MouseButton::Left, {}, {}, {0, 0});
        pressOnPicture(doc, services, MouseButton::Left, {}, {}, {120, 160}); // 60 x 80 image pixels: 100
    }

    std::size_t marksBefore = 0;
};

TEST_F(Calibration, TwoClicksAndALengthSetTheMagnificationOnceConfirmed)
{
    dialogs.answerInput("nonsense").answerMessage().answerInput("10").answerMessage(MessageAnswer::Yes);
    clickEnds();
    EXPECT_EQ(set.Magnification, 1000.0f);
    EXPECT_TRUE(set.ProjectChanged);
    EXPECT_EQ(status.text(3), magnificationPanelText(1000, view.ZoomFactor, view.ZoomCaption));
    const std::string confirmation = dialogs.messages().back().text;
    EXPECT_NE(confirmation.find("Magnification now: 400"), std::string::npos) << confirmation;
    EXPECT_NE(confirmation.find("New magnification: 1000"), std::string::npos) << confirmation;
    // The clicks were the calibration's, not the tracing's.
    EXPECT_EQ(set.markCount(), marksBefore);
    EXPECT_EQ(window.notes.back(), "");
    EXPECT_FALSE(doc.calibration.Armed);
}

TEST_F(Calibration, DecliningCancellingOrARightClickLeaveTheMagnification)
{
    dialogs.answerInput("10").answerMessage(MessageAnswer::No);
    clickEnds();
    dialogs.answerInput(std::nullopt);
    clickEnds();
    startCalibration(doc, services);
    pressOnPicture(doc, services, MouseButton::Left, {}, {}, {0, 0});
    pressOnPicture(doc, services, MouseButton::Right, {}, {}, {0, 0});
    EXPECT_FALSE(doc.calibration.Armed);
    EXPECT_EQ(set.Magnification, 400.0f);
    EXPECT_FALSE(set.ProjectChanged);
    EXPECT_EQ(set.markCount(), marksBefore);
}

TEST_F(Calibration, AnotherProjectEndsACalibrationBegun)
{
    startCalibration(doc, services);
    pressOnPicture(doc, services, MouseButton::Left, {}, {}, {0, 0});
    clearProject(doc, services);
    EXPECT_FALSE(doc.calibration.Armed);
    EXPECT_EQ(window.notes.back(), "");
}

TEST_F(Calibration, ALineFollowsFromTheFirstEndUntilTheCalibrationEnds)
{
    const struct {
        const char* end;
        std::function<void()> ends;
    } endings[] = {
        {"the second end",
         [&] {
             dialogs.answerInput(std::nullopt);
             pressOnPicture(doc, services, MouseButton::Left, {}, {}, {120, 160});
         }},
        {"a right click",
         [&] {
             pressOnPicture(doc, services, MouseButton::Right, {}, {}, {120, 160});
         }},
        {"another project", [&] { clearProject(doc, services); }},
    };
    for (const auto& ending : endings) {
        window.calibrationLines.clear();
        const std::size_t canvasBefore = doc.canvas.size();
        startCalibration(doc, services);
        EXPECT_TRUE(window.calibrationLines.empty()) << "no line before the first end: " << ending.end;
        pressOnPicture(doc, services, MouseButton::Left, {}, {}, {40, 60});
        ASSERT_EQ(window.calibrationLines.size(), 1u) << ending.end;
        ASSERT_TRUE(window.calibrationLines[0].has_value()) << ending.end;
        EXPECT_EQ(window.calibrationLines[0]->x, 20.0f) << "in image pixels at 2:1: " << ending.end;
        EXPECT_EQ(window.calibrationLines[0]->y, 30.0f) << ending.end;
        // The line is the view's alone: nothing of it goes into the picture or the project.
        EXPECT_EQ(doc.canvas.size(), canvasBefore) << ending.end;
        EXPECT_EQ(set.markCount(), marksBefore) << ending.end;

        ending.ends();
        ASSERT_EQ(window.calibrationLines.size(), 2u) << ending.end;
        EXPECT_FALSE(window.calibrationLines[1].has_value()) << ending.end;
    }
}

TEST_F(Calibration, NeedsAResolution)
{
    set.ImageResolution = 0;
    dialogs.answerMessage();
    startCalibration(doc, services);
    EXPECT_FALSE(doc.calibration.Armed);
    EXPECT_NE(dialogs.messages().back().text.find("Initial Settings"), std::string::npos);
}

} // namespace
} // namespace kg
