#include "model/tracing.h"

#include "model/completion.h"
#include "model/image_pixels.h"
#include "model/mark_builder.h"
#include "model/measuring_texts.h"
#include "model/point_marking.h"
#include "model/undo_ring.h"

#include <cmath>

namespace kg {

namespace {

void pushSegmentEntry(MeasuringContext& ctx, float length)
{
    MeasuringSet& set = ctx.set;
    const ImagePoint previous = toImagePixels({set.LastX, set.LastY}, ctx.view.zoomFactor());
    UndoEntry& entry = pushUndo(set);
    entry.Operation = set.ChromatinState == 1 ? 0 : 1;
    entry.PrevX = previous.x;
    entry.PrevY = previous.y;
    entry.Length = length;
    entry.PointCount = 0;
    entry.RestoreState = -1;
    entry.IsCentromere = false;
}

Mark clickMark(const MeasuringContext& ctx, int code, std::int32_t color, PointF position)
{
    return markOf(ctx.set, code, color, position, ctx.view.zoomFactor());
}

void skipSegment(MeasuringContext& ctx, PointF position)
{
    MeasuringSet& set = ctx.set;
    pushSegmentEntry(ctx, 0);
    ctx.surface.line({set.LastX, set.LastY}, position, colors::orange, LineStyle::Dotted);
    set.LastX = static_cast<float>(position.x);
    set.LastY = static_cast<float>(position.y);
    set.appendMark(
        clickMark(ctx, codes::skippedSegment, static_cast<std::int32_t>(colors::orange), position));
}

void measureSegment(MeasuringContext& ctx, PointF position)
{
    MeasuringSet& set = ctx.set;
    const double dx = position.x - set.LastX;
    const double dy = position.y - set.LastY;
    const float d = static_cast<float>(std::sqrt(dx * dx + dy * dy) / ctx.view.zoomFactor());
    set.TraceLength = static_cast<float>(static_cast<double>(set.TraceLength) + d);

    const PointF from{set.LastX, set.LastY};
    Mark mark;
    if (set.ChromatinState == 1) {
        ctx.surface.line(from, position, ctx.prefs.EuColor, LineStyle::Solid);
        set.EuLength = static_cast<float>(static_cast<double>(set.EuLength) + d);
        mark = clickMark(ctx, codes::tracedClick, markColors::euchromatin, position);
    } else {
        ctx.surface.line(from, position, colors::magenta, LineStyle::Solid);
        set.HetLength = static_cast<float>(static_cast<double>(set.HetLength) + d);
        mark = clickMark(ctx, codes::tracedClick, markColors::heterochromatin, position);
    }
    const PointType& stretch = set.pointType(set.CurrentSegmentType);
    if (stretch.CustomColor) {
        ctx.surface.line(from, position, stretch.Color, LineStyle::Solid);
        mark.Color = static_cast<std::int32_t>(stretch.Color);
    }
    set.appendMark(mark);
    pushSegmentEntry(ctx, d);
}

} // namespace

void traceClick(MeasuringContext& ctx, MouseButton button, Modifiers modifiers, KeysHeld keys,
                PointF position)
{
    MeasuringSet& set = ctx.set;
    set.ChromosomeDone = false;
    if (set.SetFull) {
        set.SetFull = false;
        resetCurrentRecord(set);
    }
    ctx.status.setText(4, currentChromosomeText(set.ChromosomeNumber, set.ChromosomeCount));

    if (modifiers.ctrlOnly() && keys.s) {
        skipSegment(ctx, position);
        return;
    }

    if (!set.TracingClosed) {
        if (set.ChromatinState == 0) {
            set.ChromatinState = 1;
            ctx.menus.setCaption("mnuHetEu", "Begin Heterochromatin");
            set.TraceLength = 0;
            set.appendMark(clickMark(ctx, codes::chromosomeStart, markColors::euchromatin, position));
        } else {
            measureSegment(ctx, position);
        }

        ctx.surface.circle(position, 1, ctx.prefs.EuColor);
        set.LastX = static_cast<float>(position.x);
        set.LastY = static_cast<float>(position.y);

        if (button == MouseButton::Right) {
            if (ctx.prefs.RMMenu)
                ctx.view.popupMouseMenu();
            else
                toggleChromatin(ctx);
        }
        if (modifiers.shift)
            markCentromere(ctx);
    }

    if (ctx.prefs.AutoScroll)
        ctx.view.autoScroll(position);
}

} // namespace kg
