#include "commands/measuring_commands.h"

#include "command_fixture.h"
#include "commands/repaint.h"
#include "model/completion.h"

#include <gtest/gtest.h>

namespace kg {
namespace {

class MeasuringCommands : public test::CommandFixture {
protected:
    MeasuringCommands()
    {
        view.Bitmap = QImage(400, 300, QImage::Format_Indexed8);
        view.ZoomLevel = 2;
        repaint(doc, services);
        prepareChromosome(measuring);
    }

    void press(double x, double y, MouseButton button = MouseButton::Left)
    {
        pressOnPicture(doc, services, button, {}, {}, {x, y});
    }
};

TEST_F(MeasuringCommands, TracingDrawsIntoTheDocumentAndTheWindowShowsWhatWasAdded)
{
    prefs.AutoScroll = true;
    press(20, 40);
    const std::size_t afterFirst = doc.canvas.size();
    press(20, 100);

    ASSERT_EQ(set.markCount(), 2);
    EXPECT_EQ(set.Marks[2].X, 10.0f); // image pixels at 2:1
    EXPECT_EQ(set.Marks[2].Y, 50.0f);
    EXPECT_FLOAT_EQ(set.TraceLength, 30);
    EXPECT_GT(doc.canvas.size(), afterFirst);
    ASSERT_FALSE(window.grownFrom.empty());
    EXPECT_EQ(window.grownFrom.front(), 0u);
    EXPECT_EQ(window.grownFrom.back(), doc.canvas.size() - 1);
    EXPECT_EQ(window.autoScrolls, (std::vector<PointF>{{20, 40}, {20, 100}}));
}

TEST_F(MeasuringCommands, ARightClickPopsUpTheMouseMenuOrSwitchesTheChromatin)
{
    prefs.RMMenu = true;
    press(10, 10);
    press(10, 30, MouseButton::Right);
    EXPECT_EQ(window.popups, std::vector<std::string>{"mnuMouse"});

    prefs.RMMenu = false;
    press(10, 50, MouseButton::Right);
    EXPECT_EQ(set.ChromatinState, 2);
    EXPECT_EQ(window.popups.size(), 1u);
}

TEST_F(MeasuringCommands, EveryMenuItemOfTheEngineRunsTrappedOnTheDocument)
{
    CommandTable table;
    registerMeasuringCommands(table, doc, services);
    EXPECT_THROW(registerMeasuringCommands(table, doc, services), std::logic_error);

    press(10, 10);
    press(10, 40);
    (*table.find("mnuFinish"))();
    EXPECT_EQ(status.text(4), "Chromosome #1 finished.");
    EXPECT_FLOAT_EQ(set.Chromosomes[1].TotalLength, 15);

    (*table.find("mnuDisplayChromosomeNow"))();
    EXPECT_FALSE(window.summary.empty());
    ASSERT_NE(table.find("mnuPoints(9)"), nullptr);
    EXPECT_EQ(table.find("mnuNoSuchItem"), nullptr);
}

} // namespace
} // namespace kg
