#include "idiogram/idiogram_drawing.h"

#include "model/palette.h"
#include "model/ranking.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>

namespace kg {

namespace {

constexpr double top = 10;
constexpr double pixelsPerPercent = 5;
constexpr double barSpacing = 15;
constexpr double barWidth = 2;
constexpr double centromereRadius = 5;
constexpr double markRadius = 3;

double drawnLength(double length, double setLength)
{
    return length / setLength * 100 * pixelsPerPercent;
}

bool isUserType(int type)
{
    return type >= 1 && type <= limits::maxPointTypes;
}

// The chromosome's events: its stored first and last event numbers rounded, and kept
// inside the table so that a damaged record reads no further.
struct EventSpan {
    int first = 1;
    int last = 0;
};

EventSpan eventSpanOf(const MeasuringSet& set, const ChromosomeRecord& record)
{
    if (std::isnan(record.FirstEvent) || std::isnan(record.LastEvent))
        return {};
    const double lastInTable = static_cast<double>(set.TraceEvents.size()) - 1;
    auto index = [lastInTable](float stored) {
        return static_cast<int>(std::lround(std::clamp<double>(stored, 0, lastInTable)));
    };
    return {index(record.FirstEvent), index(record.LastEvent)};
}

class BarDrawing {
public:
    BarDrawing(IdiogramSurface& surface, const MeasuringSet& set, int chromosome, double barLength,
               double setLength)
        : m_surface(surface), m_set(set), m_record(set.Chromosomes[static_cast<std::size_t>(chromosome)]),
          m_span(eventSpanOf(set, m_record)), m_barLength(barLength), m_setLength(setLength),
          m_x0(surface.pen().x + barSpacing)
    {
        m_surface.setPen({m_x0, top});
    }

    void body(Color euColor)
    {
        m_surface.rectangle({m_x0, top}, {m_x0 + barWidth, top + m_barLength}, euColor);
    }

    // Segment ends; false at an end without its partner.
    bool segments()
    {
        for (int e = m_span.first; e <= m_span.last; ++e) {
            const TraceEvent& end = event(e);
            if (!isUserType(end.Type) || !m_set.pointType(end.Type).IsSegment)
                continue;
            const PointType& type = m_set.pointType(end.Type);
            if (!type.CustomColor) {
                m_surface.circle(onBar(end), markRadius, pointTypeColor(end.Type));
                continue;
            }
            const std::optional<int> partner = partnerOf(e);
            if (!partner)
                return false;
            m_surface.rectangle({m_x0, y(end)}, {m_x0 + barWidth, y(event(*partner))}, type.Color);
            e = *partner;
        }
        return true;
    }

    void centromereAndPoints()
    {
        for (int e = m_span.first; e <= m_span.last; ++e) {
            const TraceEvent& mark = event(e);
            if (mark.Type == codes::centromere)
                m_surface.filledCircle(onBar(mark), centromereRadius, colors::red);
            else if (isUserType(mark.Type) && !m_set.pointType(mark.Type).IsSegment)
                m_surface.filledCircle(onBar(mark), markRadius, pointTypeColor(mark.Type));
        }
    }

private:
    const TraceEvent& event(int e) const { return m_set.TraceEvents[static_cast<std::size_t>(e)]; }

    // The short arm is always at the top: a tracing begun at the long-arm end is mirrored.
    double y(const TraceEvent& mark) const
    {
        const double p = drawnLength(mark.Position, m_setLength);
        return (m_record.ShortArmFirst ? p : m_barLength - p) + top;
    }

    PointF onBar(const TraceEvent& mark) const { return {m_x0 + 1, y(mark)}; }

    // The first later event of the same type that closes what `e` opens, or opens what it closes.
    std::optional<int> partnerOf(int e) const
    {
        const TraceEvent& end = event(e);
        const std::uint8_t wanted = end.Kind == OpensStretch ? ClosesStretch : OpensStretch;
        for (int e2 = e + 1; e2 <= m_span.last; ++e2) {
            if (event(e2).Type == end.Type && event(e2).Kind == wanted)
                return e2;
        }
        return std::nullopt;
    }

    IdiogramSurface& m_surface;
    const MeasuringSet& m_set;
    const ChromosomeRecord& m_record;
    EventSpan m_span;
    double m_barLength;
    double m_setLength;
    double m_x0;
};

} // namespace

void drawIdiogramScale(IdiogramSurface& surface)
{
    constexpr double x = 5;
    constexpr double full = 100 * pixelsPerPercent;
    surface.line({x, top}, {x, top + full}, colors::black);
    for (double d = 0; d <= full; d += 5 * pixelsPerPercent)
        surface.line({x, d + top}, {13, d + top}, colors::black);
    for (double d = 0; d <= full; d += 10 * pixelsPerPercent)
        surface.line({x, d + top}, {17, d + top}, colors::black);
    surface.setPen({15, surface.pen().y});
}

bool drawIdiogramChromosome(IdiogramSurface& surface, const MeasuringSet& set, Color euColor, int chromosome,
                            double barLength, double setLength)
{
    BarDrawing bar(surface, set, chromosome, barLength, setLength);
    bar.body(euColor);
    if (!bar.segments())
        return false;
    bar.centromereAndPoints();
    return true;
}

Message idiogramDataErrorMessage(int chromosome)
{
    return Message{"Data Error",
                   "An unexpected error was encountered while generating\na drawing of chromosome #" +
                       std::to_string(chromosome) +
                       " (marking order).  \nPlease remeasure this chromosome and try again.",
                   MessageIcon::Critical, MessageButtons::Ok};
}

void drawChromosomeInWindow(IdiogramHost& host, const MeasuringSet& set, Color euColor, int chromosome,
                            double barLength, double setLength)
{
    if (!drawIdiogramChromosome(host.surface(), set, euColor, chromosome, barLength, setLength)) {
        host.dataError(chromosome);
        host.discardWindow();
    }
}

bool drawCurrentSet(IdiogramHost& host, MeasuringSet& set, Color euColor, bool sortByRank)
{
    if (!set.Ranked)
        rankChromosomes(set);
    const int finished = set.finishedChromosomes();
    double setLength = 0;
    for (int c = 1; c <= finished; ++c)
        setLength += set.Chromosomes[static_cast<std::size_t>(c)].TotalLength;
    if (setLength == 0)
        return false;
    for (int k = 1; k <= finished; ++k) {
        const int c = sortByRank ? set.RankOrder[static_cast<std::size_t>(k)] : k;
        const double barLength =
            drawnLength(set.Chromosomes[static_cast<std::size_t>(c)].TotalLength, setLength);
        drawChromosomeInWindow(host, set, euColor, c, barLength, setLength);
    }
    host.showWindow();
    return true;
}

} // namespace kg
