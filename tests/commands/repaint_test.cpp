#include "commands/repaint.h"

#include "command_fixture.h"
#include "commands/zoom_commands.h"

#include <gtest/gtest.h>

namespace kg {
namespace {

class Repaint : public test::CommandFixture {
protected:
    Repaint() { view.Bitmap = QImage(100, 80, QImage::Format_Indexed8); }

    void redrawAt(int level)
    {
        view.ZoomLevel = level;
        repaint(doc, services);
    }
};

TEST_F(Repaint, MagnificationPanelShowsTheZoomedValueAndTheUsersZoom)
{
    set.Magnification = 1000;
    redrawAt(2);
    EXPECT_EQ(view.ZoomCaption, "(2:1)");
    EXPECT_EQ(status.text(3), "Mag: 2000 (2:1)   ");
    redrawAt(-3);
    EXPECT_EQ(status.text(3), "Mag: 333.3333 (1:3)   ");

    // A copy at 1:1 passes levels of its own; the caption keeps the user's zoom.
    view.ZoomLevel = 3;
    int copyLevel = 1;
    redraw(doc, services, copyLevel, 1);
    EXPECT_EQ(view.ZoomFactor, 1.0f);
    EXPECT_EQ(view.ZoomLevel, 3);
    EXPECT_EQ(status.text(3), "Mag: 1000 (3:1)   ");

    set.Magnification = -1.0f;
    redrawAt(4);
    EXPECT_EQ(status.text(3), "Mag: 1000 (3:1)   ");
}

TEST_F(Repaint, TheHourglassShowsMeanwhileAndTheWindowLaysOutTheNewPicture)
{
    ViewPointer during = ViewPointer::CursorStyle;
    window.onPictureChanged = [&] { during = window.pointer; };
    redrawAt(2);
    EXPECT_EQ(during, ViewPointer::Hourglass);
    EXPECT_EQ(window.pictureChanges, 1);
    EXPECT_EQ(window.pointer, ViewPointer::CursorStyle);
}

TEST_F(Repaint, APictureTooLargeForTheZoomIsToldAndTheZoomStepUndone)
{
    // 3,000,000 pixels wide fit at 2:1 but not at 6:1.
    view.Bitmap = QImage(3000000, 1, QImage::Format_Indexed8);
    redrawAt(2);
    dialogs.answerMessage();
    for (int step = 0; step < 4; ++step)
        zoomIn(doc, services);

    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].text,
              "Sorry, an error was encountered.  This\nimage file may be too large to magnify.");
    EXPECT_EQ(dialogs.messages()[0].icon, MessageIcon::Critical);
    EXPECT_EQ(view.ZoomLevel, 5);
    EXPECT_EQ(view.ZoomFactor, 5.0f);
    EXPECT_EQ(window.pointer, ViewPointer::CursorStyle);
}

TEST_F(Repaint, TheZoomFactorDialogIsPresetAndACancelChangesNothing)
{
    redrawAt(2);
    dialogs.answerZoomFactor(-4).answerZoomFactor(std::nullopt);
    chooseZoomFactor(doc, services);
    EXPECT_EQ(dialogs.prompts().at(0).zoomLevel, 2);
    EXPECT_EQ(view.ZoomLevel, -4);
    EXPECT_EQ(view.PreviousZoomLevel, 2);
    const int changes = window.pictureChanges;
    chooseZoomFactor(doc, services);
    EXPECT_EQ(view.ZoomLevel, -4);
    EXPECT_EQ(window.pictureChanges, changes);
}

TEST_F(Repaint, FitToWindowTakesTheLevelTheWindowHoldsAndShowsIt)
{
    // 100 x 80 in 800 x 600 less a 16-pixel bar: 7:1 would be 700 wide, but 6:1 tops the ladder.
    project.ImageOpen = true;
    set.Magnification = 1000;
    redrawAt(-2);
    fitToWindow(doc, services);
    EXPECT_EQ(view.ZoomLevel, 6);
    EXPECT_EQ(view.PreviousZoomLevel, -2);
    EXPECT_EQ(status.text(3), "Mag: 6000 (6:1)   ");

    window.area = {250, 200, 20, 16, 16}; // 234 x 180 for the picture
    fitToWindow(doc, services);
    EXPECT_EQ(view.ZoomLevel, 2);
    EXPECT_EQ(status.text(3), "Mag: 2000 (2:1)   ");

    // Already there: no repaint.
    const int changes = window.pictureChanges;
    fitToWindow(doc, services);
    EXPECT_EQ(window.pictureChanges, changes);

    project.ImageOpen = false;
    window.area = {50, 50, 0, 16, 16};
    fitToWindow(doc, services);
    EXPECT_EQ(view.ZoomLevel, 2);
}

} // namespace
} // namespace kg
