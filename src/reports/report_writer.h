#pragma once

#include "model/measuring_set.h"
#include "model/report_selection.h"
#include "platform/dialogs.h"
#include "reports/cell_sink.h"

namespace kg {

struct ReportOutcome {
    bool complete = true;
    int errorChromosome = 0; // in marking order, when a segment has no end on its chromosome
};

// Writes the selected data elements of the set as cell writes into `sink`: the header, the
// column blocks, the point and segment lists and the totals row. A segment left open on a
// chromosome stops the report there; the writes made until then stay.
ReportOutcome writeReport(const MeasuringSet& set, const ReportSelection& selection, CellSink& sink);

// What the user is told when the report stopped at a segment without its end.
Message dataErrorMessage(int chromosome);

} // namespace kg
