#include "model/palette.h"
#include "model/point_marking.h"
#include "support/engine_fixture.h"

namespace kg::test {
namespace {

using PointMarking = EngineFixture;

TEST_F(PointMarking, DefiningTypesFillsBothMenus)
{
    EXPECT_EQ(menus.item("mnuSavePoints").visible, false);
    definePoint("signal");
    defineSegment("band");
    EXPECT_EQ(set.PointTypeCount, 2);
    EXPECT_TRUE(set.PointsChanged);
    EXPECT_EQ(set.pointType(2).Name, "Begin band");
    EXPECT_EQ(set.pointType(2).EndName, "End band");
    EXPECT_EQ(set.pointType(1).EndName, "");
    for (const char* name : {"mnuP(1)", "mnuPoints(1)", "mnuP(2)", "mnuPoints(2)", "mnuBlankImportant",
                             "mnuBlank57", "mnuSavePoints", "mnuBlank18"})
        EXPECT_TRUE(menus.item(name).visible) << name;
    EXPECT_FALSE(menus.item("mnuP(3)").visible);
    EXPECT_EQ(menus.item("mnuPoints(2)").caption, "Begin band");
    EXPECT_EQ(dialogs.prompts().at(1).typeNumber, 2);
}

TEST_F(PointMarking, CancelledDefinitionStillMarksThePointsListChanged)
{
    dialogs.answerDefinePointType(std::nullopt);
    defineType(ctx, DefineOrigin::PointsMenu);
    EXPECT_EQ(set.PointTypeCount, 0);
    EXPECT_TRUE(set.PointsChanged);
}

TEST_F(PointMarking, TenthDefinitionIsRefused)
{
    for (int i = 1; i <= 9; ++i)
        definePoint("type " + std::to_string(i));
    dialogs.answerMessage();
    defineType(ctx, DefineOrigin::PointsMenu);
    const Message message = dialogs.messages().at(0);
    EXPECT_EQ(message.title, "Too many point types");
    EXPECT_EQ(
        message.text,
        "You have exceeded the maximum number\nof point types.  Additional point \ntypes cannot be defined.");
    EXPECT_EQ(message.icon, MessageIcon::Exclamation);
    EXPECT_EQ(set.PointTypeCount, 9);
}

TEST_F(PointMarking, DefiningFromThePopUpPlacesTheNewTypeAtOnce)
{
    click(4, 4);
    PointTypeDefinition definition;
    definition.description = "signal";
    dialogs.answerDefinePointType(definition);
    defineType(ctx, DefineOrigin::MouseMenu);
    ASSERT_EQ(set.TraceEventCount, 1);
    EXPECT_EQ(set.event(1).Type, 1);
}

TEST_F(PointMarking, PointRecordMarkAndCircle)
{
    definePoint("signal");
    view.zoom = 2;
    click(20, 40);
    click(20, 60);
    placePoint(ctx, 1);
    const TraceEvent& record = set.event(1);
    EXPECT_EQ(record.Type, 1);
    EXPECT_FLOAT_EQ(record.Position, 10);
    EXPECT_EQ(record.Kind, SinglePoint);
    const Mark& mark = set.Marks.back();
    EXPECT_EQ(mark.Code, 1);
    EXPECT_EQ(mark.X, 10);
    EXPECT_EQ(mark.Y, 30);
    EXPECT_EQ(mark.Color, static_cast<std::int32_t>(colors::pointLine));
    const DrawOp& circle = surface.ops.back();
    EXPECT_EQ(circle.radius, 3);
    EXPECT_EQ(circle.color, 0x00FF00FFu); // palette entry 13
    EXPECT_EQ(circle.from, (PointF{20, 60}));
    EXPECT_FALSE(menus.item("mnuOpenPoints").visible);
}

TEST_F(PointMarking, PaletteOfTheUserTypes)
{
    const Color expected[] = {0xFF00FF, 0x0000FF, 0xFFFF00, 0x00FF00, 0xFF0000,
                              0x808080, 0xC0C0C0, 0x008080, 0x800080};
    for (int type = 1; type <= 9; ++type)
        EXPECT_EQ(pointTypeColor(type), expected[type - 1]) << type;
}

TEST_F(PointMarking, AnotherSegmentTypeClosesTheOpenStretchFirst)
{
    defineSegment("band");
    defineSegment("gap");
    definePoint("signal");
    click(0, 0);
    placePoint(ctx, 1); // opens band
    click(0, 10);
    placePoint(ctx, 3); // a point type leaves it open
    EXPECT_EQ(set.CurrentSegmentType, 1);
    placePoint(ctx, 2); // closes band, opens gap
    ASSERT_EQ(set.TraceEventCount, 4);
    EXPECT_EQ(set.event(3).Type, 1);
    EXPECT_EQ(set.event(3).Kind, ClosesStretch);
    EXPECT_EQ(set.event(4).Type, 2);
    EXPECT_EQ(set.event(4).Kind, OpensStretch);
    EXPECT_EQ(set.CurrentSegmentType, 2);
    EXPECT_EQ(menus.item("mnuP(1)").caption, "Begin band");
    EXPECT_EQ(menus.item("mnuP(2)").caption, "End gap");
}

TEST_F(PointMarking, ChromatinSwitchesRecordBoundariesEvenWhenAlreadyInForce)
{
    click(0, 0);
    euchromatinSwitch(ctx);
    heterochromatinSwitch(ctx);
    ASSERT_EQ(set.TraceEventCount, 2);
    EXPECT_EQ(set.event(1).Type, codes::euchromatinBegins);
    EXPECT_EQ(set.event(2).Type, codes::heterochromatinBegins);
    EXPECT_EQ(surface.ops.back().color, colors::black);
    EXPECT_EQ(surface.ops.back().radius, 3);
}

TEST_F(PointMarking, ChromatinSwitchesWaitForTheFirstClick)
{
    heterochromatinSwitch(ctx);
    euchromatinSwitch(ctx);
    EXPECT_EQ(set.ChromatinState, 0);
    EXPECT_EQ(set.TraceEventCount, 0);
    EXPECT_EQ(set.markCount(), 0);
}

TEST_F(PointMarking, CentromereReplaceAndCancel)
{
    view.zoom = 0.5f;
    click(0, 0);
    click(0, 5);
    markCentromere(ctx);
    EXPECT_EQ(set.Marks.back().Y, 10); // stored in image pixels
    EXPECT_EQ(surface.ops.back().radius, 6);
    EXPECT_EQ(surface.ops.back().color, colors::red);
    click(0, 10);

    dialogs.answerReplaceCentromere(false);
    markCentromere(ctx);
    EXPECT_EQ(set.TraceEventCount, 1);
    EXPECT_FLOAT_EQ(set.current().CentromerePos, 10);
    EXPECT_EQ(view.repaints, 0);

    dialogs.answerReplaceCentromere(true);
    markCentromere(ctx);
    EXPECT_EQ(view.repaints, 1);
    EXPECT_FLOAT_EQ(set.current().CentromerePos, 20);
    EXPECT_FLOAT_EQ(set.current().LongEu, 20); // the stretch between old and new joins the first arm
    int centromereMarks = 0;
    for (int i = 1; i <= set.markCount(); ++i)
        centromereMarks += set.Marks[static_cast<std::size_t>(i)].Code == codes::centromere ? 1 : 0;
    EXPECT_EQ(centromereMarks, 1);
    EXPECT_EQ(set.event(1).Type, 0);
    EXPECT_EQ(set.event(2).Type, codes::centromere);
}

struct PointLimitCase {
    const char* name;
    std::function<void(MeasuringContext&)> place;
    const char* text;
    friend void PrintTo(const PointLimitCase& c, std::ostream* os) { *os << c.name; }
};

class PointLimit : public EngineFixture, public ::testing::WithParamInterface<PointLimitCase> {};

TEST_P(PointLimit, OverwritesTheLastRecordWithItsOwnWording)
{
    definePoint("signal");
    click(0, 0);
    set.TraceEventCount = limits::maxTraceEvents;
    dialogs.answerMessage();
    GetParam().place(ctx);
    EXPECT_EQ(set.TraceEventCount, limits::maxTraceEvents);
    const Message message = dialogs.messages().at(0);
    EXPECT_EQ(message.title, "Too many points");
    EXPECT_EQ(message.text, GetParam().text);
    EXPECT_EQ(message.icon, MessageIcon::Exclamation);
}

INSTANTIATE_TEST_SUITE_P(
    Wordings, PointLimit,
    ::testing::Values(
        PointLimitCase{
            "RecordPoint", [](MeasuringContext& c) { placePoint(c, 1); },
            "You have exceeded maximum point number.\nIf you enter more point data, the last point will "
            "be overwritten.\nYou may proceed with other analyses."},
        PointLimitCase{
            "Centromere", [](MeasuringContext& c) { markCentromere(c); },
            "You have exceeded maximum point number ( 10001).\r\nIf you enter more point data, the last "
            "point will be overwritten.\r\nYou may proceed with other analyses."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PointMarking, ClearPointsMenuForgetsTheTypes)
{
    defineSegment("band");
    set.PointsFilePath = "/data/types.pnt";
    clearPointsMenu(ctx);
    EXPECT_EQ(set.PointTypeCount, 0);
    EXPECT_EQ(set.PointsFilePath, "");
    for (const char* name : {"mnuP(1)", "mnuPoints(1)", "mnuBlankImportant", "mnuBlank57"})
        EXPECT_FALSE(menus.item(name).visible) << name;
}

} // namespace
} // namespace kg::test
