#include "model/point_marking.h"

#include "model/completion.h"
#include "model/mark_builder.h"
#include "model/measuring_texts.h"
#include "model/palette.h"
#include "model/undo_ring.h"
#include "platform/menu_tree.h"

namespace kg {

namespace {

PointF lastClick(const MeasuringSet& set)
{
    return {set.LastX, set.LastY};
}

Mark markAtLastClick(MeasuringContext& ctx, int code, std::int32_t color)
{
    return markOf(ctx.set, code, color, lastClick(ctx.set), ctx.view.zoomFactor());
}

// Advances the point counter, clamping at the limit so the last record is overwritten.
void advanceEventCount(MeasuringContext& ctx, PointLimitWording wording)
{
    ctx.set.TraceEventCount += 1;
    if (ctx.set.TraceEventCount > limits::maxTraceEvents) {
        ctx.dialogs.message(tooManyPointsMessage(wording));
        ctx.set.TraceEventCount = limits::maxTraceEvents;
    }
}

void pushPointEntry(MeasuringSet& set, bool isCentromere)
{
    UndoEntry& entry = pushUndo(set);
    entry.PointCount = 1;
    entry.RestoreState = -1;
    entry.IsCentromere = isCentromere;
}

void setRestoreStateOfNewest(MeasuringSet& set, int state)
{
    set.Undo[static_cast<std::size_t>(set.UndoTop)].RestoreState = static_cast<std::int16_t>(state);
}

void setTypeCaptions(Menus& menus, int type, const std::string& caption)
{
    menus.setCaption(indexedName("mnuP", type), caption);
    menus.setCaption(indexedName("mnuPoints", type), caption);
}

} // namespace

void showChromatinMenus(Menus& menus, int chromatinState)
{
    const bool het = chromatinState == 2;
    menus.setChecked("mnuEuchromatin", !het);
    menus.setChecked("mnuHeterochromatin", het);
    menus.setCaption("mnuHetEu", het ? "Begin Euchromatin" : "Begin Heterochromatin");
}

void setStretchOpen(MeasuringContext& ctx, int type, bool open)
{
    ctx.set.StretchOpen[static_cast<std::size_t>(type)] = open;
    const PointType& record = ctx.set.pointType(type);
    setTypeCaptions(ctx.menus, type, open ? record.EndName : record.Name);
}

void recordPoint(MeasuringContext& ctx, int code)
{
    MeasuringSet& set = ctx.set;
    if (code > 0)
        ctx.menus.setVisible("mnuOpenPoints", false);
    advanceEventCount(ctx, PointLimitWording::Plain);

    set.appendMark(markAtLastClick(ctx, code, static_cast<std::int32_t>(colors::pointLine)));

    TraceEvent& record = set.event(set.TraceEventCount);
    record = TraceEvent{};
    record.Type = static_cast<std::int16_t>(code);
    record.Position = set.TraceLength;

    const PointType& type = set.pointType(code);
    if (type.IsSegment) {
        if (!set.StretchOpen[static_cast<std::size_t>(code)]) {
            record.Kind = OpensStretch;
            set.CurrentSegmentType = code;
            setStretchOpen(ctx, code, true);
        } else {
            record.Kind = ClosesStretch;
            set.CurrentSegmentType = 0;
            setStretchOpen(ctx, code, false);
        }
    }
    if (type.Neighboring)
        set.TracingClosed = true;

    pushPointEntry(set, false);

    const bool boundary = code == codes::euchromatinBegins || code == codes::heterochromatinBegins;
    ctx.surface.circle(lastClick(set), 3, boundary ? colors::black : pointTypeColor(code));
}

void placePoint(MeasuringContext& ctx, int type)
{
    MeasuringSet& set = ctx.set;
    if (keptUntilTracing(set))
        return;
    const int open = set.CurrentSegmentType;
    if (open != 0 && open != type && set.pointType(type).IsSegment)
        recordPoint(ctx, open);
    recordPoint(ctx, type);
}

void euchromatinSwitch(MeasuringContext& ctx)
{
    // Before the first click there is no traced position for the boundary, and the
    // first click would be measured from the previous chromosome's end.
    if (ctx.set.ChromatinState == 0)
        return;
    ctx.set.ChromatinState = 1;
    setRestoreStateOfNewest(ctx.set, 2);
    showChromatinMenus(ctx.menus, 1);
    recordPoint(ctx, codes::euchromatinBegins);
}

void heterochromatinSwitch(MeasuringContext& ctx)
{
    if (ctx.set.ChromatinState == 0)
        return;
    ctx.set.ChromatinState = 2;
    setRestoreStateOfNewest(ctx.set, 1);
    showChromatinMenus(ctx.menus, 2);
    recordPoint(ctx, codes::heterochromatinBegins);
}

void toggleChromatin(MeasuringContext& ctx)
{
    if (ctx.set.ChromatinState != 1)
        euchromatinSwitch(ctx);
    else
        heterochromatinSwitch(ctx);
}

void markCentromere(MeasuringContext& ctx)
{
    MeasuringSet& set = ctx.set;
    if (keptUntilTracing(set))
        return;
    const int c = set.ChromosomeNumber;

    if (set.current().CentromereMarked == 1) {
        if (!ctx.prompts.replaceCentromere())
            return;
        for (int i = set.markCount(); i >= 1; --i) {
            Mark& mark = set.Marks[static_cast<std::size_t>(i)];
            if (mark.Chromosome == c && mark.Code == codes::centromere) {
                mark.Code = codes::tracedClick;
                break;
            }
        }
        for (int i = set.TraceEventCount; i >= 1; --i) {
            if (set.event(i).Type == codes::centromere) {
                set.event(i).Type = 0;
                break;
            }
        }
        ctx.view.repaint();
    }

    ChromosomeRecord& record = set.current();
    record.CentromereMarked = 1;
    record.CentromerePos = set.TraceLength;
    record.LongEu += set.EuLength;
    record.LongHet += set.HetLength;
    set.EuLength = 0;
    set.HetLength = 0;

    advanceEventCount(ctx, PointLimitWording::WithNumberCrLf);
    set.appendMark(markAtLastClick(ctx, codes::centromere, 0));

    TraceEvent& event = set.event(set.TraceEventCount);
    event = TraceEvent{};
    event.Type = codes::centromere;
    event.Position = set.TraceLength;

    ctx.surface.circle(lastClick(set), 6, colors::red);
    pushPointEntry(set, true);
}

void defineType(MeasuringContext& ctx, DefineOrigin origin)
{
    MeasuringSet& set = ctx.set;
    if (set.PointTypeCount >= limits::maxPointTypes) {
        ctx.dialogs.message(
            Message{"Too many point types",
                    "You have exceeded the maximum number\nof point types.  Additional point \n"
                    "types cannot be defined.",
                    MessageIcon::Exclamation, MessageButtons::Ok});
        return;
    }

    const std::optional<PointTypeDefinition> definition = ctx.prompts.definePointType(set.PointTypeCount + 1);
    set.PointsChanged = true;
    if (!definition)
        return;

    const int n = ++set.PointTypeCount;
    PointType& type = set.pointType(n);
    type = PointType{};
    if (definition->isSegment) {
        type.IsSegment = true;
        type.Name = "Begin " + definition->description;
        type.EndName = "End " + definition->description;
        type.CustomColor = definition->customColor;
        type.Color = definition->customColor ? definition->color : 0;
    } else {
        type.Name = definition->description;
        type.Neighboring = definition->neighboring;
    }

    Menus& menus = ctx.menus;
    for (const char* name : {"mnuBlankImportant", "mnuBlank57", "mnuSavePoints", "mnuBlank18"})
        menus.setVisible(name, true);
    menus.setVisible(indexedName("mnuP", n), true);
    menus.setVisible(indexedName("mnuPoints", n), true);
    setStretchOpen(ctx, n, false);

    if (origin == DefineOrigin::MouseMenu)
        placePoint(ctx, n);
}

void showPointTypeMenus(MeasuringContext& ctx)
{
    const int count = ctx.set.PointTypeCount;
    for (int k = 1; k <= limits::maxPointTypes; ++k) {
        ctx.menus.setVisible(indexedName("mnuP", k), k <= count);
        ctx.menus.setVisible(indexedName("mnuPoints", k), k <= count);
        if (k <= count)
            setStretchOpen(ctx, k, false);
    }
    ctx.menus.setVisible("mnuBlankImportant", count > 0);
    ctx.menus.setVisible("mnuBlank57", count > 0);
}

void clearPointsMenu(MeasuringContext& ctx)
{
    ctx.set.PointsFilePath.clear();
    for (int k = 1; k <= limits::maxPointTypes; ++k) {
        ctx.menus.setVisible(indexedName("mnuP", k), false);
        ctx.menus.setVisible(indexedName("mnuPoints", k), false);
        ctx.set.StretchOpen[static_cast<std::size_t>(k)] = false;
    }
    ctx.menus.setVisible("mnuBlankImportant", false);
    ctx.menus.setVisible("mnuBlank57", false);
    ctx.set.PointTypeCount = 0;
}

} // namespace kg
