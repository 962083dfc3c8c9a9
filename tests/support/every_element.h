#pragma once

#include "model/measuring_set.h"
#include "model/report_selection.h"

#include <cstdint>

namespace kg::test {

// Every element of every tab of the Data dialog: the largest report the set can have.
inline ReportSelection everyElement(const MeasuringSet& set)
{
    ReportSelection selection;
    selection.GeneralSelection = 0x7F;
    selection.HetEuSelection = 0x3F;
    for (int t = 1; t <= set.PointTypeCount; ++t)
        selection.TypeSelection[static_cast<std::size_t>(t)] =
            set.pointType(t).IsSegment ? static_cast<std::int16_t>(0x80FF) : static_cast<std::int16_t>(0x1F);
    return selection;
}

} // namespace kg::test
