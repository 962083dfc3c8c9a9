#include "model/measurement_table.h"

#include "model/micrometre_scale.h"
#include "model/ranking.h"

#include <algorithm>

namespace kg {

namespace {

// The chromosome whose record a remeasure has emptied until it is finished again.
std::optional<int> remeasured(const MeasuringSet& set)
{
    return set.Remeasuring ? std::optional<int>(set.ChromosomeNumber) : std::nullopt;
}

MeasurementRow rowOf(const MeasuringSet& set, int number, LengthUnit unit)
{
    const ChromosomeRecord& record = set.Chromosomes[static_cast<std::size_t>(number)];
    const auto length = [&](double pixels) {
        return unit == LengthUnit::Micrometres ? micrometres(set, pixels) : pixels;
    };
    MeasurementRow row;
    row.number = number;
    const double total = record.TotalLength;
    row.length = length(total);
    if (total != 0)
        row.heterochromatinPercent =
            100 * (static_cast<double>(record.ShortHet) + static_cast<double>(record.LongHet)) / total;
    if (record.CentromereMarked == 1) {
        // As the karyotype takes them: the longer arm is the long one, whatever the record says.
        const double first = static_cast<double>(record.LongEu) + record.LongHet;
        const double second = static_cast<double>(record.ShortEu) + record.ShortHet;
        const double L = std::max(first, second);
        const double S = std::min(first, second);
        row.longArm = length(L);
        row.shortArm = length(S);
        if (S != 0)
            row.r = L / S;
        if (L + S != 0)
            row.CI = 100 * S / (L + S);
        row.centromereClass = centromereClassOf(L, S);
    }
    return row;
}

} // namespace

MeasurementTable measurementTable(const MeasuringSet& set)
{
    MeasurementTable table;
    table.unit = missingMicrometreScale(set).empty() ? LengthUnit::Micrometres : LengthUnit::Pixels;
    const int finished = set.finishedChromosomes();
    if (finished <= 0)
        return table;
    const std::optional<int> skipped = remeasured(set);
    for (int number = 1; number <= finished; ++number)
        if (number != skipped)
            table.rows.push_back(rowOf(set, number, table.unit));

    const RankOrderTable order = rankOrderOf(set);
    int rank = 0;
    for (int position = 1; position <= finished; ++position) {
        const int number = order[static_cast<std::size_t>(position)];
        if (number == skipped)
            continue;
        ++rank;
        const auto row = std::find_if(table.rows.begin(), table.rows.end(),
                                      [number](const MeasurementRow& r) { return r.number == number; });
        if (row != table.rows.end())
            row->rank = rank;
    }
    return table;
}

} // namespace kg
