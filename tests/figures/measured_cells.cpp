#include "figures/measured_cells.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace kg::test {

MeasuredCell::MeasuredCell()
{
    m_set.Magnification = 100;
    m_set.ImageResolution = 100;
    m_set.ChromosomeNumber = 1;
    m_set.PointTypeCount = 2;
    PointType& signal = m_set.pointType(1);
    signal.Name = "signal";
    PointType& band = m_set.pointType(2);
    band.IsSegment = true;
    band.Name = "Begin band";
    band.EndName = "End band";
    band.CustomColor = true;
    band.Color = bandColor;
}

void MeasuredCell::addEvent(int type, double position, PointKind kind)
{
    TraceEvent& event = m_set.event(++m_set.TraceEventCount);
    event.Type = static_cast<std::int16_t>(type);
    event.Position = static_cast<float>(position);
    event.Kind = kind;
}

MeasuredCell& MeasuredCell::chromosome(double S, double L, bool fromShortArm,
                                       const std::vector<TracedMark>& marks)
{
    // Distance along the trace of a signed arm share.
    const auto along = [&](double share) {
        if (fromShortArm)
            return share < 0 ? S * (1 + share) : S + share * L;
        return share > 0 ? L * (1 - share) : L - share * S;
    };
    std::vector<std::tuple<double, int, PointKind>> events{
        {fromShortArm ? S : L, codes::centromere, SinglePoint}};
    for (const TracedMark& mark : marks) {
        const double a = std::min(along(mark.from), along(mark.to));
        const double b = std::max(along(mark.from), along(mark.to));
        if (mark.type == codes::heterochromatinBegins) {
            // Completion swaps the boundaries of a chromosome traced from its short arm.
            events.emplace_back(a, fromShortArm ? codes::euchromatinBegins : codes::heterochromatinBegins,
                                SinglePoint);
            events.emplace_back(b, fromShortArm ? codes::heterochromatinBegins : codes::euchromatinBegins,
                                SinglePoint);
        } else if (mark.type == 2) {
            events.emplace_back(a, 2, OpensStretch);
            events.emplace_back(b, 2, ClosesStretch);
        } else {
            events.emplace_back(along(mark.from), mark.type, SinglePoint);
        }
    }
    std::stable_sort(events.begin(), events.end(),
                     [](const auto& x, const auto& y) { return std::get<0>(x) < std::get<0>(y); });

    ChromosomeRecord& record = m_set.Chromosomes[static_cast<std::size_t>(m_set.ChromosomeNumber)];
    record.FirstEvent = static_cast<float>(m_set.TraceEventCount + 1);
    for (const auto& [position, type, kind] : events)
        addEvent(type, position, kind);
    record.LastEvent = static_cast<float>(m_set.TraceEventCount);
    record.CentromereMarked = 1;
    record.CentromerePos = static_cast<float>(fromShortArm ? S : L);
    record.ShortArmFirst = fromShortArm;
    record.ShortEu = static_cast<float>(S);
    record.LongEu = static_cast<float>(L);
    record.TotalLength = static_cast<float>(S + L);
    ++m_set.ChromosomeNumber;
    m_set.ChromosomeDone = true;
    return *this;
}

} // namespace kg::test
