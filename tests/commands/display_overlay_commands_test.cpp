#include "commands/display_overlay_commands.h"

#include "command_fixture.h"
#include "commands/display_overlay_settings.h"
#include "commands/measuring_commands.h"
#include "commands/project_commands.h"
#include "commands/project_menu_commands.h"
#include "commands/repaint.h"
#include "commands/start_up.h"
#include "commands/user_profiles.h"
#include "model/completion.h"

#include <gtest/gtest.h>

namespace kg {
namespace {

const std::string user1 = "Software\\Karyographer\\Users\\User 1";

// A first run has made profile 1; a 100 x 80 image is open at 1:1.
class DisplayOverlayCommands : public test::CommandFixture {
protected:
    DisplayOverlayCommands()
    {
        dialogs.answerMessage();
        startUp(doc, services, nullptr);
        dialogs.clearPrompts();
        project.ImageOpen = true;
        view.Bitmap = QImage(100, 80, QImage::Format_Indexed8);
        repaint(doc, services);
    }

    std::size_t textOps() const
    {
        std::size_t texts = 0;
        for (const CanvasOp& op : doc.canvas.ops())
            texts += op.kind == CanvasOp::Kind::Text ? 1 : 0;
        return texts;
    }
};

TEST_F(DisplayOverlayCommands, TheLengthsAndTheScaleBarAreKeptWithTheProfileAndReadBack)
{
    EXPECT_EQ(view.Overlays, DisplayOverlays{}) << "nothing stored yet";
    toggleShowLengths(doc, services);
    EXPECT_TRUE(view.Overlays.ShowLengths);
    EXPECT_TRUE(menus.item("mnuShowLengths").checked);
    EXPECT_EQ(settings.value(user1, "ShowLengths"), "True");

    set.Magnification = 100;
    set.ImageResolution = 1000;
    const ScaleBarSetting chosen{true, 2.5, ScaleBarCorner::TopLeft, rgb(255, 0, 0)};
    dialogs.answerScaleBar(chosen);
    const int changes = window.pictureChanges;
    chooseScaleBar(doc, services);
    ASSERT_EQ(dialogs.prompts().size(), 1u) << "no message for a calibrated image";
    EXPECT_EQ(dialogs.prompts()[0].scaleBar, ScaleBarSetting{});
    EXPECT_EQ(view.Overlays.ScaleBar, chosen);
    EXPECT_EQ(window.pictureChanges, changes + 1);
    EXPECT_EQ(settings.value(user1, "ScaleBar"), "True");
    EXPECT_EQ(settings.value(user1, "ScaleBarLength"), "2.5");
    EXPECT_EQ(settings.value(user1, "ScaleBarCorner"), "TopLeft");
    EXPECT_EQ(settings.value(user1, "ScaleBarColor"), "255");

    // The next run of the program, on the same settings.
    Document next;
    Menus nextMenus;
    Services again{dialogs.asPrompts(), nextMenus, status, window, settings};
    startUp(next, again, nullptr);
    EXPECT_EQ(next.view.Overlays, (DisplayOverlays{true, chosen}));
    EXPECT_TRUE(nextMenus.item("mnuShowLengths").checked);

    // Turned off again, and kept so.
    toggleShowLengths(doc, services);
    EXPECT_FALSE(menus.item("mnuShowLengths").checked);
    EXPECT_EQ(storedDisplayOverlays(settings, user1), (DisplayOverlays{false, chosen}));
}

TEST_F(DisplayOverlayCommands, StoredValuesOutOfTheirRangeGiveTheDefaults)
{
    for (const auto& [name, text] : {std::pair<const char*, const char*>{"ShowLengths", "yes"},
                                     {"ScaleBar", "1"},
                                     {"ScaleBarLength", "-3"},
                                     {"ScaleBarCorner", "Middle"},
                                     {"ScaleBarColor", "16777216"}})
        settings.setValue(user1, name, text);
    EXPECT_EQ(storedDisplayOverlays(settings, user1), DisplayOverlays{});
    settings.setValue(user1, "ScaleBarLength", "1e9");
    settings.setValue(user1, "ScaleBarColor", "12.5");
    EXPECT_EQ(storedDisplayOverlays(settings, user1), DisplayOverlays{});
}

TEST_F(DisplayOverlayCommands, ABarForAnImageWithoutItsScaleIsKeptAndTheUserToldWhyItDoesNotShow)
{
    const ScaleBarSetting chosen{true, 10, ScaleBarCorner::BottomLeft, colors::white};
    dialogs.answerScaleBar(chosen).answerMessage();
    chooseScaleBar(doc, services);
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].text,
              "The project has no magnification and no image resolution.\nThe scale "
              "bar shows once the image has both a magnification and a resolution.");
    EXPECT_EQ(view.Overlays.ScaleBar, chosen);

    // Cancelled: nothing changes.
    dialogs.answerScaleBar(std::nullopt);
    const int changes = window.pictureChanges;
    chooseScaleBar(doc, services);
    EXPECT_EQ(view.Overlays.ScaleBar, chosen);
    EXPECT_EQ(window.pictureChanges, changes);
}

TEST_F(DisplayOverlayCommands, AProjectOpenedWhileLengthsShowHasEveryFinishedChromosomeLabelled)
{
    toggleShowLengths(doc, services);
    readProject(doc, services, KG_EXAMPLES_DIR "/sample_set.kgx");
    ASSERT_EQ(set.finishedChromosomes(), 12);
    EXPECT_EQ(textOps(), 12u);
}

TEST_F(DisplayOverlayCommands, ANewMagnificationOrResolutionIsShownAtOnceInTheLengths)
{
    set.appendMark({1, codes::chromosomeStart, 0, false, markColors::euchromatin, 10, 10});
    set.Chromosomes[1].TotalLength = 50;
    set.ChromosomeNumber = 2;
    toggleShowLengths(doc, services);
    ASSERT_EQ(textOps(), 1u);
    EXPECT_EQ(doc.canvas.textAt(doc.canvas.size() - 1).text, "1: 50.0 px");
    applyInitialSettings(doc, services, {"set A", 100, 1000, ""});
    EXPECT_EQ(doc.canvas.textAt(doc.canvas.size() - 1).text, "1: 5.00 \u00b5m");
}

TEST_F(DisplayOverlayCommands, AChromosomeFinishedWhileLengthsShowIsLabelledAtOnce)
{
    CommandTable table;
    registerMeasuringCommands(table, doc, services);
    toggleShowLengths(doc, services);
    prepareChromosome(measuring);
    pressOnPicture(doc, services, MouseButton::Left, {}, {}, {10, 10});
    pressOnPicture(doc, services, MouseButton::Left, {}, {}, {10, 40});
    EXPECT_EQ(textOps(), 0u);
    (*table.find("mnuFinish"))();
    ASSERT_EQ(textOps(), 1u);
    EXPECT_EQ(doc.canvas.textAt(doc.canvas.size() - 1).text, "1: 30.0 px");
}

} // namespace
} // namespace kg
