#include "model/palette.h"
#include "view/redraw_image.h"

#include <gtest/gtest.h>

namespace kg {
namespace {

constexpr Color het = 0x00123456; // differs from the magenta tracing draws, to tell the two apart

Mark markAt(int chromosome, int code, float x, float y, std::int32_t color = markColors::euchromatin,
            bool noLine = false)
{
    Mark mark;
    mark.Chromosome = static_cast<std::int16_t>(chromosome);
    mark.Code = static_cast<std::int16_t>(code);
    mark.Color = color;
    mark.NoLine = noLine;
    mark.X = x;
    mark.Y = y;
    return mark;
}

CanvasOp circleAt(double x, double y, double radius, Color color)
{
    return {CanvasOp::Kind::Circle, {x, y}, {x, y}, radius, color, LineStyle::Solid};
}

CanvasOp lineOf(double x1, double y1, double x2, double y2, Color color, LineStyle style = LineStyle::Solid)
{
    return {CanvasOp::Kind::Line, {x1, y1}, {x2, y2}, 0, color, style};
}

class RedrawImageTest : public ::testing::Test {
protected:
    RedrawImageTest()
    {
        prefs.HetColor = het;
        view.Bitmap = QImage(100, 80, QImage::Format_Indexed8);
        set.ChromosomeNumber = 1;
    }

    void redraw(int level)
    {
        view.ZoomLevel = level;
        redrawImage(view, canvas, set, prefs, view.ZoomLevel, view.ZoomLevel);
    }

    ViewState view;
    Canvas canvas;
    MeasuringSet set;
    Preferences prefs;
};

struct ReplayCase {
    const char* name;
    std::vector<Mark> marks;
    std::vector<CanvasOp> ops; // at zoom 2:1
    int chromosomeNumber = 1;
    bool hideOldTracing = false;
    friend void PrintTo(const ReplayCase& c, std::ostream* os) { *os << c.name; }
};

class MarkReplay : public RedrawImageTest, public ::testing::WithParamInterface<ReplayCase> {};

TEST_P(MarkReplay, DrawsTheJournalInOrderAtTheZoom)
{
    for (const Mark& mark : GetParam().marks)
        set.appendMark(mark);
    set.ChromosomeNumber = GetParam().chromosomeNumber;
    view.HideOldTracing = GetParam().hideOldTracing;
    redraw(2);
    EXPECT_EQ(canvas.ops(), GetParam().ops);
    EXPECT_TRUE(canvas.showsBitmap());
}

const Color eu = colors::cyan;

INSTANTIATE_TEST_SUITE_P(
    Marks, MarkReplay,
    ::testing::Values(
        ReplayCase{"EuchromatinThenHeterochromatin",
                   {markAt(1, codes::chromosomeStart, 10, 10), markAt(1, codes::tracedClick, 20, 10),
                    markAt(1, codes::tracedClick, 20, 30, markColors::heterochromatin)},
                   {circleAt(20, 20, 1, eu), circleAt(40, 20, 1, eu), lineOf(20, 20, 40, 20, eu),
                    circleAt(40, 60, 1, het), lineOf(40, 20, 40, 60, het)}},
        ReplayCase{"SkippedStretchIsDottedInItsOwnColour",
                   {markAt(1, codes::chromosomeStart, 10, 10),
                    markAt(1, codes::skippedSegment, 15, 10, static_cast<std::int32_t>(colors::orange))},
                   {circleAt(20, 20, 1, eu), circleAt(30, 20, 1, colors::orange),
                    lineOf(20, 20, 30, 20, colors::orange, LineStyle::Dotted)}},
        ReplayCase{"PointsGetTheCircleOfTheirCode",
                   {markAt(1, codes::chromosomeStart, 0, 0),
                    markAt(1, codes::centromere, 5, 0, static_cast<std::int32_t>(colors::pointLine)),
                    markAt(1, codes::euchromatinBegins, 5, 5, static_cast<std::int32_t>(colors::pointLine)),
                    markAt(1, 3, 5, 10, static_cast<std::int32_t>(colors::pointLine))},
                   {circleAt(0, 0, 1, eu), circleAt(10, 0, 1, colors::pointLine),
                    lineOf(0, 0, 10, 0, colors::pointLine), circleAt(10, 0, 6, colors::red),
                    circleAt(10, 10, 1, colors::pointLine), lineOf(10, 0, 10, 10, colors::pointLine),
                    circleAt(10, 10, 3, colors::black), circleAt(10, 20, 1, colors::pointLine),
                    lineOf(10, 10, 10, 20, colors::pointLine), circleAt(10, 20, 3, pointTypeColor(3))}},
        ReplayCase{"NoLineKeepsOnlyTheCodeCircleAndTheNextLineStartsBeforeIt",
                   {markAt(1, codes::chromosomeStart, 0, 0),
                    markAt(1, codes::heterochromatinBegins, 50, 50,
                           static_cast<std::int32_t>(colors::pointLine), true),
                    markAt(1, codes::tracedClick, 5, 0)},
                   {circleAt(0, 0, 1, eu), circleAt(100, 100, 3, colors::black), circleAt(10, 0, 1, eu),
                    lineOf(0, 0, 10, 0, eu)}},
        ReplayCase{"AStartIsNeverJoinedAndDeletedMarksAreSkipped",
                   {markAt(1, codes::chromosomeStart, 0, 0), markAt(1, codes::tracedClick, 5, 0),
                    markAt(0, codes::tracedClick, 30, 30), markAt(2, codes::chromosomeStart, 20, 20),
                    markAt(2, codes::tracedClick, 20, 25)},
                   {circleAt(0, 0, 1, eu), circleAt(10, 0, 1, eu), lineOf(0, 0, 10, 0, eu),
                    circleAt(40, 40, 1, eu), circleAt(40, 50, 1, eu), lineOf(40, 40, 40, 50, eu)},
                   2},
        ReplayCase{"HideOldTracingKeepsOnlyTheCurrentChromosome",
                   {markAt(1, codes::chromosomeStart, 0, 0), markAt(1, codes::tracedClick, 5, 0),
                    markAt(2, codes::chromosomeStart, 20, 20), markAt(2, codes::tracedClick, 20, 25)},
                   {circleAt(40, 40, 1, eu), circleAt(40, 50, 1, eu), lineOf(40, 40, 40, 50, eu)},
                   2,
                   true},
        ReplayCase{"HideOldTracingBetweenChromosomesDrawsNothing",
                   {markAt(1, codes::chromosomeStart, 0, 0), markAt(1, codes::tracedClick, 5, 0)},
                   {},
                   2,
                   true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RedrawImageTest, TextNotesAtTheirZoomedPlaceAndSizeUnlessHidden)
{
    TextNote first;
    first.Text = "p arm";
    first.FontName = "DejaVu Sans";
    first.FontSize = 12;
    first.Bold = true;
    first.Color = 0x000000FF;
    first.X = 10;
    first.Y = 4;
    TextNote second = first;
    second.Text = "2";
    second.Bold = false;
    second.Italic = true;
    second.Underline = true;
    second.Strikethrough = true;
    second.FontSize = 9;
    set.TextNotes = {first, second};

    redraw(-3);
    ASSERT_EQ(canvas.size(), 2u);
    EXPECT_EQ(canvas.op(0).kind, CanvasOp::Kind::Text);
    EXPECT_FLOAT_EQ(static_cast<float>(canvas.op(0).from.x), 10.0f / 3);
    EXPECT_EQ(canvas.textAt(0).text, "p arm");
    EXPECT_EQ(canvas.textAt(0).style, (TextStyle{"DejaVu Sans", 4, true, false, false, false, 0x000000FF}));
    EXPECT_EQ(canvas.textAt(1).style, (TextStyle{"DejaVu Sans", 3, false, true, true, true, 0x000000FF}));
    // The next annotation takes the font of the last one drawn.
    EXPECT_EQ(view.TextFont, canvas.textAt(1).style);

    view.HideOldText = true;
    redraw(2);
    EXPECT_EQ(canvas.size(), 0u);
}

TEST_F(RedrawImageTest, ZoomKeepsThePenAndTheTopLeftImagePoint)
{
    set.LastX = 10;
    set.LastY = 6;
    view.ViewLeft = -30;
    view.ViewTop = -12;
    redraw(2);
    EXPECT_EQ(set.LastX, 20.0f);
    EXPECT_EQ(set.LastY, 12.0f);
    EXPECT_EQ(view.ViewLeft, -60);
    EXPECT_EQ(view.ViewTop, -24);
    redraw(-2);
    EXPECT_EQ(set.LastX, 5.0f);
    EXPECT_EQ(view.ViewLeft, -15);
    redraw(-3);
    redraw(1);
    EXPECT_FLOAT_EQ(set.LastX, 10.0f);
    EXPECT_EQ(set.LastY, 6.0f);
}

TEST_F(RedrawImageTest, TracingOnlyLeavesTheBitmapOut)
{
    view.TracingOnly = true;
    redraw(1);
    EXPECT_FALSE(canvas.showsBitmap());
    view.TracingOnly = false;
    redraw(1);
    EXPECT_TRUE(canvas.showsBitmap());
}

TEST_F(RedrawImageTest, APictureTooLargeForTheZoomFallsBackToTheZoomBefore)
{
    // 3,000,000 pixels wide fit at 2:1 but not at 6:1.
    view.Bitmap = QImage(3000000, 1, QImage::Format_Indexed8);
    set.appendMark(markAt(1, codes::chromosomeStart, 4, 0));
    redraw(2);
    set.LastX = 8;
    view.PreviousZoomLevel = 2;
    view.ZoomLevel = 6;
    EXPECT_FALSE(redrawImage(view, canvas, set, prefs, view.ZoomLevel, view.PreviousZoomLevel));

    EXPECT_EQ(view.ZoomLevel, 2);
    EXPECT_EQ(view.ZoomFactor, 2.0f);
    EXPECT_EQ(view.ZoomCaption, "(2:1)");
    EXPECT_EQ(set.LastX, 8.0f);
    EXPECT_EQ(canvas.ops(), (std::vector<CanvasOp>{circleAt(8, 0, 1, eu)}));
}

} // namespace
} // namespace kg
