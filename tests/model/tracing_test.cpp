#include "model/point_marking.h"
#include "support/engine_fixture.h"

namespace kg::test {
namespace {

using Tracing = EngineFixture;

struct Press {
    double x, y;
    float zoom;
};

struct SequenceCase {
    const char* name;
    std::vector<Press> presses;
    float traceLength;
    int marks;
    int undoEntries;
    friend void PrintTo(const SequenceCase& c, std::ostream* os) { *os << c.name; }
};

class TracingSequence : public EngineFixture, public ::testing::WithParamInterface<SequenceCase> {};

TEST_P(TracingSequence, MeasuresInImagePixelsWhateverTheZoom)
{
    const SequenceCase& c = GetParam();
    for (const Press& press : c.presses) {
        if (view.zoom != press.zoom) {
            // The view rescales the pen position whenever the zoom changes.
            set.LastX = set.LastX / view.zoom * press.zoom;
            set.LastY = set.LastY / view.zoom * press.zoom;
            view.zoom = press.zoom;
        }
        click(press.x, press.y);
    }
    EXPECT_FLOAT_EQ(set.TraceLength, c.traceLength);
    EXPECT_FLOAT_EQ(set.EuLength, c.traceLength);
    EXPECT_FLOAT_EQ(set.HetLength, 0);
    EXPECT_EQ(set.markCount(), c.marks);
    EXPECT_EQ((set.UndoTop - set.UndoBottom + 131) % 131, c.undoEntries);
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, TracingSequence,
    ::testing::Values(SequenceCase{"FirstClickOnly", {{10, 10, 1}}, 0, 1, 0},
                      SequenceCase{"ZoomTwo", {{20, 20, 2}, {80, 20, 2}}, 30, 2, 1},
                      SequenceCase{"ZoomHalf", {{10, 10, 0.5f}, {10, 25, 0.5f}}, 30, 2, 1},
                      SequenceCase{"Pythagoras", {{0, 0, 1}, {30, 40, 1}, {30, 50, 1}}, 60, 3, 2},
                      SequenceCase{
                          "ZoomChangesBetweenClicks", {{10, 10, 1}, {40, 10, 1}, {80, 60, 2}}, 50, 3, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Tracing, FirstClickStartsTheChromosome)
{
    click(12, 34);
    EXPECT_EQ(set.ChromatinState, 1);
    EXPECT_FALSE(set.ChromosomeDone);
    ASSERT_EQ(set.markCount(), 1);
    const Mark& mark = set.Marks[1];
    EXPECT_EQ(mark.Code, codes::chromosomeStart);
    EXPECT_EQ(mark.Color, markColors::euchromatin);
    EXPECT_EQ(mark.Chromosome, 1);
    EXPECT_EQ(menus.item("mnuHetEu").caption, "Begin Heterochromatin");
    EXPECT_EQ(status.text(4), "Current chromosome:  1 of  1   ");
    ASSERT_EQ(surface.ops.size(), 1u);
    EXPECT_EQ(surface.ops[0].kind, DrawOp::Kind::Circle);
    EXPECT_EQ(surface.ops[0].radius, 1);
    EXPECT_EQ(surface.ops[0].color, prefs.EuColor);
}

TEST_F(Tracing, SegmentsAreDrawnInTheColourOfTheirChromatin)
{
    click(0, 0);
    click(10, 0);
    heterochromatinSwitch(ctx);
    click(10, 20);
    EXPECT_FLOAT_EQ(set.EuLength, 10);
    EXPECT_FLOAT_EQ(set.HetLength, 20);
    EXPECT_EQ(set.Marks[2].Color, markColors::euchromatin);
    EXPECT_EQ(set.Marks[4].Color, markColors::heterochromatin);

    std::vector<Color> lineColors;
    for (const DrawOp& op : surface.ops) {
        if (op.kind == DrawOp::Kind::Line)
            lineColors.push_back(op.color);
    }
    EXPECT_EQ(lineColors, (std::vector<Color>{prefs.EuColor, colors::magenta}));
}

TEST_F(Tracing, RightClickWithoutPopUpStartsInHeterochromatin)
{
    click(5, 5, MouseButton::Right);
    EXPECT_EQ(set.ChromatinState, 2);
    ASSERT_EQ(set.TraceEventCount, 1);
    EXPECT_EQ(set.event(1).Type, codes::heterochromatinBegins);
    EXPECT_EQ(set.event(1).Position, 0);
    EXPECT_EQ(set.Marks[2].Code, codes::heterochromatinBegins);
    EXPECT_EQ(set.Marks[2].X, 5);
    EXPECT_EQ(menus.item("mnuHetEu").caption, "Begin Euchromatin");
    EXPECT_TRUE(menus.item("mnuHeterochromatin").checked);
    EXPECT_FALSE(menus.item("mnuEuchromatin").checked);
}

TEST_F(Tracing, RightClickWithPopUpAsksTheViewInstead)
{
    prefs.RMMenu = true;
    view.onPopup = [this] { toggleChromatin(ctx); };
    click(5, 5);
    click(5, 15, MouseButton::Right);
    EXPECT_EQ(view.popups, 1);
    EXPECT_EQ(set.ChromatinState, 2);
    EXPECT_EQ(set.TraceEventCount, 1);
}

TEST_F(Tracing, MiddleButtonTracesLikeTheLeft)
{
    click(0, 0, MouseButton::Middle);
    click(0, 7, MouseButton::Middle);
    EXPECT_FLOAT_EQ(set.EuLength, 7);
    EXPECT_EQ(set.TraceEventCount, 0);
}

TEST_F(Tracing, SkipMovesThePenWithoutMeasuring)
{
    click(0, 0);
    click(10, 0);
    skipTo(50, 0);
    EXPECT_FLOAT_EQ(set.TraceLength, 10);
    ASSERT_EQ(set.markCount(), 3);
    EXPECT_EQ(set.Marks[3].Code, codes::skippedSegment);
    EXPECT_EQ(set.Marks[3].Color, static_cast<std::int32_t>(colors::orange));
    const DrawOp& dotted = surface.ops.back();
    EXPECT_EQ(dotted.kind, DrawOp::Kind::Line);
    EXPECT_EQ(dotted.style, LineStyle::Dotted);
    EXPECT_EQ(dotted.color, colors::orange);
    EXPECT_EQ(dotted.from, (PointF{10, 0}));

    click(50, 5);
    EXPECT_FLOAT_EQ(set.TraceLength, 15);
}

TEST_F(Tracing, SkipIsAcceptedBeforeTheFirstClick)
{
    skipTo(30, 30);
    EXPECT_EQ(set.ChromatinState, 0);
    click(30, 40);
    EXPECT_EQ(set.Marks[2].Code, codes::chromosomeStart);
    EXPECT_FLOAT_EQ(set.TraceLength, 0);
}

TEST_F(Tracing, ShiftClickTracesThenMarksTheCentromere)
{
    click(0, 0);
    Modifiers shift;
    shift.shift = true;
    click(0, 12, MouseButton::Left, shift);
    EXPECT_EQ(set.current().CentromereMarked, 1);
    EXPECT_FLOAT_EQ(set.current().CentromerePos, 12);
    EXPECT_FLOAT_EQ(set.current().LongEu, 12);
    EXPECT_FLOAT_EQ(set.EuLength, 0);
    EXPECT_EQ(set.Marks[3].Code, codes::centromere);
    EXPECT_EQ(set.Marks[3].Y, 12);
}

TEST_F(Tracing, NeighbouringPointClosesTheTrace)
{
    definePoint("satellite", true);
    click(0, 0);
    click(10, 0);
    placePoint(ctx, 1);
    const int marks = set.markCount();
    click(40, 0);
    click(40, 40, MouseButton::Right);
    EXPECT_TRUE(set.TracingClosed);
    EXPECT_FLOAT_EQ(set.TraceLength, 10);
    EXPECT_EQ(set.markCount(), marks);
    EXPECT_EQ(set.ChromatinState, 1);
    EXPECT_EQ(status.text(4), "Current chromosome:  1 of  1   ");
}

TEST_F(Tracing, OpenStretchWithItsOwnColourIsDrawnTwice)
{
    defineSegment("band", true, 0x00123456);
    click(0, 0);
    placePoint(ctx, 1);
    surface.ops.clear();
    click(0, 10);
    ASSERT_GE(surface.ops.size(), 2u);
    EXPECT_EQ(surface.ops[0].color, prefs.EuColor);
    EXPECT_EQ(surface.ops[1].color, 0x00123456u);
    EXPECT_EQ(set.Marks.back().Color, 0x00123456);
}

TEST_F(Tracing, AutoScrollFollowsThePreferenceAndSkipsAreNotScrolled)
{
    prefs.AutoScroll = true;
    click(1, 2);
    skipTo(3, 4);
    EXPECT_EQ(view.autoScrolls, (std::vector<PointF>{{1, 2}}));
}

} // namespace
} // namespace kg::test
