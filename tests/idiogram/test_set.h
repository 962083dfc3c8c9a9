#pragma once

#include "model/measuring_set.h"

#include <algorithm>
#include <vector>

namespace kg::test {

struct TestEvent {
    int type = 0;
    float position = 0;
    PointKind kind = SinglePoint;
};

// A finished chromosome of `length` pixels with its trace events, as a completed tracing
// leaves it; the chromosome's start event comes first, so even a bare one has events.
inline int addChromosome(MeasuringSet& set, float length, const std::vector<TestEvent>& events,
                         bool shortArmFirst = true)
{
    if (set.ChromosomeNumber == 0)
        set.ChromosomeNumber = 1;
    ChromosomeRecord& record = set.current();
    record.TotalLength = length;
    record.ShortArmFirst = shortArmFirst;
    record.FirstEvent = static_cast<float>(set.TraceEventCount + 1);
    auto append = [&set](const TestEvent& e) {
        TraceEvent& event = set.event(++set.TraceEventCount);
        event.Type = static_cast<std::int16_t>(e.type);
        event.Position = e.position;
        event.Kind = e.kind;
    };
    append({codes::chromosomeStart, 0});
    for (const TestEvent& e : events)
        append(e);
    record.LastEvent = static_cast<float>(set.TraceEventCount);
    return set.ChromosomeNumber++;
}

inline void definePointType(MeasuringSet& set, int type, bool isSegment, bool customColor = false,
                            Color color = 0)
{
    PointType& definition = set.pointType(type);
    definition.IsSegment = isSegment;
    definition.CustomColor = customColor;
    definition.Color = color;
    set.PointTypeCount = std::max(set.PointTypeCount, type);
}

} // namespace kg::test
