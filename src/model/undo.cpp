#include "model/undo.h"

#include "model/number_text.h"
#include "model/point_marking.h"
#include "model/undo_ring.h"

#include <algorithm>

namespace kg {

namespace {

void undoSegment(MeasuringContext& ctx, const UndoEntry& entry)
{
    MeasuringSet& set = ctx.set;
    if (entry.Operation == 0) {
        set.EuLength -= entry.Length;
    } else if (entry.Operation == 1) {
        set.HetLength -= entry.Length;
    } else {
        ctx.dialogs.message(
            programMessage("Unexpected value for Undo(UndoTop).Operation: \n" + signedText(entry.Operation),
                           MessageIcon::Critical, MessageButtons::Ok));
    }
    if (entry.Operation == 0 || entry.Operation == 1) {
        set.TraceLength -= entry.Length;
        const double zoom = ctx.view.zoomFactor();
        set.LastX = static_cast<float>(entry.PrevX * zoom);
        set.LastY = static_cast<float>(entry.PrevY * zoom);
    }
    if (entry.RestoreState != -1)
        set.ChromatinState = entry.RestoreState;
}

void undoPoint(MeasuringContext& ctx, const UndoEntry& entry)
{
    MeasuringSet& set = ctx.set;
    const TraceEvent& point = set.event(set.TraceEventCount);
    if (point.Kind == OpensStretch && point.Type > 0) {
        set.CurrentSegmentType = 0;
        setStretchOpen(ctx, point.Type, false);
    } else if (point.Kind == ClosesStretch && point.Type > 0) {
        set.CurrentSegmentType = point.Type;
        setStretchOpen(ctx, point.Type, true);
    }
    if (point.Type == codes::heterochromatinBegins) {
        set.ChromatinState = 1;
        showChromatinMenus(ctx.menus, 1);
    } else if (point.Type == codes::euchromatinBegins) {
        set.ChromatinState = 2;
        showChromatinMenus(ctx.menus, 2);
    }
    set.TraceEventCount = std::max(0, set.TraceEventCount - entry.PointCount);
}

} // namespace

void undoStep(MeasuringContext& ctx)
{
    MeasuringSet& set = ctx.set;
    if (undoRingEmpty(set)) {
        ctx.dialogs.message(Message{"Can't undo",
                                    "No more to undo or\nundo limit (" + std::to_string(limits::undoSteps) +
                                        ") has been exceeded.\nPlease restart the chromosome.",
                                    MessageIcon::Exclamation, MessageButtons::Ok});
        return;
    }

    const UndoEntry entry = set.Undo[static_cast<std::size_t>(set.UndoTop)];
    ChromosomeRecord& chromosome = set.current();
    if (entry.IsCentromere && chromosome.CentromereMarked == 1) {
        chromosome.CentromereMarked = 0;
        set.EuLength = chromosome.LongEu;
        set.HetLength = chromosome.LongHet;
        chromosome.LongEu = 0;
        chromosome.LongHet = 0;
    }
    if (entry.PointCount <= 0)
        undoSegment(ctx, entry);
    else
        undoPoint(ctx, entry);

    popUndo(set);
    if (set.markCount() > 0)
        set.Marks.pop_back();
    ctx.view.repaint();
}

} // namespace kg
