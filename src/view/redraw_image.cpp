#include "view/redraw_image.h"

#include "model/palette.h"
#include "view/length_labels.h"
#include "view/parallel_bands.h"
#include "view/scale_bar.h"
#include "view/zoom.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <type_traits>
#include <vector>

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

// The journal in image pixels, which the canvas places at each zoom.
void paintMarks(ViewState& view, Canvas& canvas, const MeasuringSet& set, const Preferences& prefs)
{
    for (int i = 1; i <= set.markCount(); ++i) {
        const Mark& mark = set.Marks[static_cast<std::size_t>(i)];
        if (mark.Chromosome <= deletedChromosome)
            continue;
        if (view.HideOldTracing && mark.Chromosome != set.ChromosomeNumber)
            continue;
        const Color color = colorOf(mark, prefs);
        const PointF at{mark.X, mark.Y};
        if (mark.Code == codes::chromosomeStart) {
            canvas.imageCircle(at, 1, color);
            view.LastMarkX = mark.X;
            view.LastMarkY = mark.Y;
            continue;
        }
        if (!mark.NoLine) {
            canvas.imageCircle(at, 1, color);
            const LineStyle style = mark.Code == codes::skippedSegment ? LineStyle::Dotted : LineStyle::Solid;
            canvas.imageLine({view.LastMarkX, view.LastMarkY}, at, color, style);
            view.LastMarkX = mark.X;
            view.LastMarkY = mark.Y;
        }
        if (mark.Code == codes::heterochromatinBegins || mark.Code == codes::euchromatinBegins)
            canvas.imageCircle(at, 3, colors::black);
        else if (mark.Code == codes::centromere)
            canvas.imageCircle(at, 6, colors::red);
        else if (mark.Code >= 1 && mark.Code <= limits::maxPointTypes)
            canvas.imageCircle(at, 3, pointTypeColor(mark.Code));
    }
}

// Byte for byte, a few stretches at once, which costs far less than comparing each field of
// very many marks: equal bytes are equal marks, and padding that differs only costs a replay.
bool sameMarks(const std::vector<Mark>& a, const std::vector<Mark>& b)
{
    static_assert(std::is_trivially_copyable_v<Mark>);
    if (a.size() != b.size())
        return false;
    if (a.empty())
        return true;
    std::array<bool, mostBands> differs{};
    forBands(static_cast<int>(a.size()), sizeof(Mark) / 4, [&](int band, int first, int last) {
        differs[static_cast<std::size_t>(band)] =
            std::memcmp(a.data() + first, b.data() + first,
                        static_cast<std::size_t>(last - first) * sizeof(Mark)) != 0;
    });
    return std::none_of(differs.begin(), differs.end(), [](bool d) { return d; });
}

bool sameReplay(const MarkReplay& replayed, const Canvas& canvas, const ViewState& view,
                const MeasuringSet& set, const Preferences& prefs)
{
    return replayed.layer == canvas.imageLayer() && replayed.hideOldTracing == view.HideOldTracing &&
           replayed.chromosomeNumber == set.ChromosomeNumber && replayed.euColor == prefs.EuColor &&
           replayed.hetColor == prefs.HetColor && replayed.lastMarkXBefore == view.LastMarkX &&
           replayed.lastMarkYBefore == view.LastMarkY && sameMarks(replayed.marks, set.Marks);
}

// The marks on the canvas as the journal has them: those drawn before when nothing they
// come from has changed, else drawn afresh.
void replayMarks(ViewState& view, Canvas& canvas, const MeasuringSet& set, const Preferences& prefs)
{
    MarkReplay& replayed = view.Replayed;
    if (sameReplay(replayed, canvas, view, set, prefs)) {
        canvas.setZoom(view.ZoomFactor, !view.TracingOnly);
        view.LastMarkX = replayed.lastMarkX;
        view.LastMarkY = replayed.lastMarkY;
        return;
    }
    canvas.clear(!view.TracingOnly);
    canvas.setZoom(view.ZoomFactor, !view.TracingOnly);
    replayed.lastMarkXBefore = view.LastMarkX;
    replayed.lastMarkYBefore = view.LastMarkY;
    paintMarks(view, canvas, set, prefs);
    replayed.layer = canvas.imageLayer();
    replayed.marks = set.Marks;
    replayed.chromosomeNumber = set.ChromosomeNumber;
    replayed.hideOldTracing = view.HideOldTracing;
    replayed.euColor = prefs.EuColor;
    replayed.hetColor = prefs.HetColor;
    replayed.lastMarkX = view.LastMarkX;
    replayed.lastMarkY = view.LastMarkY;
}

void paintTextNotes(ViewState& view, Canvas& canvas, const MeasuringSet& set)
{
    const float zoom = view.ZoomFactor;
    for (const TextNote& note : set.TextNotes) {
        view.TextFont = TextStyle{.fontName = note.FontName,
                                  .pointSize = note.FontSize * zoom,
                                  .bold = note.Bold,
                                  .italic = note.Italic,
                                  .underline = note.Underline,
                                  .strikethrough = note.Strikethrough,
                                  .color = static_cast<Color>(note.Color)};
        canvas.text({note.X * zoom, note.Y * zoom}, note.Text, view.TextFont);
    }
}

// Everything from sizing the picture on, at the zoom now in view.ZoomFactor.
void paintAtZoom(ViewState& view, Canvas& canvas, MeasuringSet& set, const Preferences& prefs,
                 const Unzoomed& before)
{
    const float zoom = view.ZoomFactor;
    if (zoomedExtent(view.Bitmap.width(), zoom) > maxPictureExtent ||
        zoomedExtent(view.Bitmap.height(), zoom) > maxPictureExtent)
        throw std::length_error("picture too large at this zoom");
    view.ViewLeft = static_cast<int>(std::lround(before.viewLeft * zoom));
    view.ViewTop = static_cast<int>(std::lround(before.viewTop * zoom));
    set.LastX = static_cast<float>(static_cast<double>(before.lastX) * zoom);
    set.LastY = static_cast<float>(static_cast<double>(before.lastY) * zoom);
    replayMarks(view, canvas, set, prefs);
    if (!view.HideOldText)
        paintTextNotes(view, canvas, set);
    if (view.TracingOnly)
        return;
    // Only while every chromosome's tracing shows is there a start to write beside.
    if (view.Overlays.ShowLengths && !view.HideOldTracing)
        paintLengthLabels(canvas, lengthLabels(set), zoom);
    paintScaleBar(canvas, view.Overlays.ScaleBar, set, view.Bitmap.size(), zoom);
}

} // namespace

bool redrawImage(ViewState& view, Canvas& canvas, MeasuringSet& set, const Preferences& prefs, int& newLevel,
                 int oldLevel)
{
    const float previousFactor = view.ZoomFactor;
    const double previous = previousFactor;
    const Unzoomed before{static_cast<float>(set.LastX / previous), static_cast<float>(set.LastY / previous),
                          view.ViewLeft / previous, view.ViewTop / previous};
    view.ZoomFactor = zoomFactorOf(newLevel);
    bool fits = true;
    try {
        paintAtZoom(view, canvas, set, prefs, before);
    } catch (const std::exception&) {
        fits = false;
        view.ZoomFactor = previousFactor;
        newLevel = oldLevel;
        paintAtZoom(view, canvas, set, prefs, before);
    }
    view.ZoomCaption = zoomCaption(view.ZoomLevel, view.ZoomCaption);
    return fits;
}

} // namespace kg
