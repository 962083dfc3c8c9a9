#include "redraw_image.h"

#include "number_text.h"
#include "palette.h"
#include "zoom.h"

#include <cmath>
#include <stdexcept>

namespace kg {

namespace {

constexpr int deletedChromosome = 0;

// The pen and the scroll position in image pixels, taken before the zoom changes.
struct Unzoomed {
    float lastX;
    float lastY;
    double viewLeft;
    double viewTop;
};

Color colorOf(const Mark& mark, const Preferences& prefs)
{
    if (mark.Color == markColors::euchromatin)
        return prefs.EuColor;
    if (mark.Color == markColors::heterochromatin)
        return prefs.HetColor;
    return static_cast<Color>(mark.Color);
}

void paintMarks(RedrawContext& ctx)
{
    ViewState& view = ctx.view;
    const float zoom = view.ZoomFactor;
    const auto zoomed = [zoom](float x, float y) { return PointF{x * zoom, y * zoom}; };
    for (int i = 1; i <= ctx.set.markCount(); ++i) {
        const Mark& mark = ctx.set.Marks[static_cast<std::size_t>(i)];
        if (mark.Chromosome <= deletedChromosome)
            continue;
        if (view.HideOldTracing && mark.Chromosome != ctx.set.ChromosomeNumber)
            continue;
        const Color color = colorOf(mark, ctx.prefs);
        const PointF at = zoomed(mark.X, mark.Y);
        if (mark.Code == codes::chromosomeStart) {
            ctx.canvas.circle(at, 1, color);
            view.LastMarkX = mark.X;
            view.LastMarkY = mark.Y;
            continue;
        }
        if (!mark.NoLine) {
            ctx.canvas.circle(at, 1, color);
            const LineStyle style = mark.Code == codes::skippedSegment ? LineStyle::Dotted : LineStyle::Solid;
            ctx.canvas.line(zoomed(view.LastMarkX, view.LastMarkY), at, color, style);
            view.LastMarkX = mark.X;
            view.LastMarkY = mark.Y;
        }
        if (mark.Code == codes::heterochromatinBegins || mark.Code == codes::euchromatinBegins)
            ctx.canvas.circle(at, 3, colors::black);
        else if (mark.Code == codes::centromere)
            ctx.canvas.circle(at, 6, colors::red);
        else if (mark.Code >= 1 && mark.Code <= limits::maxPointTypes)
            ctx.canvas.circle(at, 3, pointTypeColor(mark.Code));
    }
}

void paintTextNotes(RedrawContext& ctx)
{
    ViewState& view = ctx.view;
    const float zoom = view.ZoomFactor;
    for (const TextNote& note : ctx.set.TextNotes) {
        view.TextFont = TextStyle{.fontName = note.FontName,
                                  .pointSize = note.FontSize * zoom,
                                  .bold = note.Bold,
                                  .italic = note.Italic,
                                  .underline = note.Underline,
                                  .strikethrough = note.Strikethrough,
                                  .color = static_cast<Color>(note.Color)};
        ctx.canvas.text({note.X * zoom, note.Y * zoom}, note.Text, view.TextFont);
    }
}

// Everything from sizing the picture on, at the zoom now in view.ZoomFactor.
void paintAtZoom(RedrawContext& ctx, const Unzoomed& before)
{
    ViewState& view = ctx.view;
    const float zoom = view.ZoomFactor;
    if (zoomedExtent(view.Bitmap.width(), zoom) > maxPictureExtent ||
        zoomedExtent(view.Bitmap.height(), zoom) > maxPictureExtent)
        throw std::length_error("picture too large at this zoom");
    view.ViewLeft = static_cast<int>(std::lround(before.viewLeft * zoom));
    view.ViewTop = static_cast<int>(std::lround(before.viewTop * zoom));
    ctx.canvas.clear(!view.TracingOnly);
    ctx.set.LastX = static_cast<float>(static_cast<double>(before.lastX) * zoom);
    ctx.set.LastY = static_cast<float>(static_cast<double>(before.lastY) * zoom);
    paintMarks(ctx);
    if (!view.HideOldText)
        paintTextNotes(ctx);
}

} // namespace

void redrawImage(RedrawContext& ctx, int& newLevel, int oldLevel)
{
    ViewState& view = ctx.view;
    const float previousFactor = view.ZoomFactor;
    const double previous = previousFactor;
    const Unzoomed before{static_cast<float>(ctx.set.LastX / previous),
                          static_cast<float>(ctx.set.LastY / previous), view.ViewLeft / previous,
                          view.ViewTop / previous};
    view.ZoomFactor = zoomFactorOf(newLevel);
    try {
        paintAtZoom(ctx, before);
    } catch (const std::exception&) {
        ctx.dialogs.message(Message{
            "Karyographer", "Sorry, an error was encountered.  This\nimage file may be too large to magnify.",
            MessageIcon::Critical, MessageButtons::Ok});
        view.ZoomFactor = previousFactor;
        newLevel = oldLevel;
        paintAtZoom(ctx, before);
    }

    view.ZoomCaption = zoomCaption(view.ZoomLevel, view.ZoomCaption);
    if (ctx.set.Magnification == -1.0f)
        return;
    const float magnification =
        static_cast<float>(static_cast<double>(ctx.set.Magnification) * static_cast<double>(view.ZoomFactor));
    ctx.status.setText(3, "Mag: " + sevenDigitText(magnification) + " " + view.ZoomCaption + "   ");
}

} // namespace kg
