#include "model/chromosome_deletion.h"

#include "model/completion.h"

#include <algorithm>
#include <cmath>

namespace kg {

namespace {

constexpr int deletedMark = 0;

bool sameLiveMarks(const std::vector<Mark>& a, const std::vector<Mark>& b)
{
    // Saving drops the deleted marks from the journal and changes nothing else.
    const auto live = [](const Mark& mark) { return mark.Chromosome != deletedMark; };
    auto i = a.begin() + 1;
    auto j = b.begin() + 1;
    for (;;) {
        i = std::find_if(i, a.end(), live);
        j = std::find_if(j, b.end(), live);
        if (i == a.end() || j == b.end())
            return i == a.end() && j == b.end();
        if (!(*i == *j))
            return false;
        ++i;
        ++j;
    }
}

// The chromosome's own point records, clamped to those in use.
std::pair<int, int> eventRange(const MeasuringSet& set, const ChromosomeRecord& record)
{
    const int first = std::max(1, static_cast<int>(std::lround(record.FirstEvent)));
    const int last = std::min(set.TraceEventCount, static_cast<int>(std::lround(record.LastEvent)));
    return {first, last};
}

void removeEvents(MeasuringSet& set, int number)
{
    const auto [first, last] = eventRange(set, set.Chromosomes[static_cast<std::size_t>(number)]);
    const int count = last - first + 1;
    if (count <= 0)
        return;
    const auto events = set.TraceEvents.begin();
    std::copy(events + last + 1, events + set.TraceEventCount + 1, events + first);
    set.TraceEventCount -= count;
    // Ranges never overlap, so every other range lies wholly before or after the removed one.
    for (int j = 1; j <= set.ChromosomeNumber; ++j) {
        ChromosomeRecord& record = set.Chromosomes[static_cast<std::size_t>(j)];
        if (j != number && record.FirstEvent > static_cast<float>(last)) {
            record.FirstEvent -= static_cast<float>(count);
            record.LastEvent -= static_cast<float>(count);
        }
    }
}

void renumberMarks(MeasuringSet& set, int number)
{
    deleteChromosomeMarks(set, number);
    for (int i = 1; i <= set.markCount(); ++i) {
        Mark& mark = set.Marks[static_cast<std::size_t>(i)];
        if (mark.Chromosome > number)
            mark.Chromosome = static_cast<std::int16_t>(mark.Chromosome - 1);
    }
}

} // namespace

ChromosomeDeletion::Tables ChromosomeDeletion::tablesOf(const MeasuringSet& set)
{
    Tables tables;
    tables.chromosomeNumber = set.ChromosomeNumber;
    tables.chromosomeCount = set.ChromosomeCount;
    tables.setFull = set.SetFull;
    tables.chromosomes = set.Chromosomes;
    tables.events.assign(set.TraceEvents.begin(), set.TraceEvents.begin() + set.TraceEventCount + 1);
    tables.marks = set.Marks;
    return tables;
}

bool ChromosomeDeletion::stillApplies(const MeasuringSet& set) const
{
    const Tables& after = m_after;
    if (set.ChromosomeNumber != after.chromosomeNumber || set.ChromosomeCount != after.chromosomeCount ||
        set.SetFull != after.setFull || !set.ChromosomeDone || set.Remeasuring ||
        set.TraceEventCount + 1 != static_cast<int>(after.events.size()))
        return false;
    return set.Chromosomes == after.chromosomes &&
           std::equal(after.events.begin(), after.events.end(), set.TraceEvents.begin()) &&
           sameLiveMarks(set.Marks, after.marks);
}

void ChromosomeDeletion::undo(MeasuringContext& ctx) const
{
    MeasuringSet& set = ctx.set;
    set.ChromosomeNumber = m_before.chromosomeNumber;
    set.ChromosomeCount = m_before.chromosomeCount;
    set.SetFull = m_before.setFull;
    set.Chromosomes = m_before.chromosomes;
    std::copy(m_before.events.begin(), m_before.events.end(), set.TraceEvents.begin());
    set.TraceEventCount = static_cast<int>(m_before.events.size()) - 1;
    set.Marks = m_before.marks;
    set.Ranked = false;
    set.ProjectChanged = true;
    ctx.view.repaint();
    ctx.status.setText(4, "Chromosome #" + std::to_string(m_number) + " restored.");
}

std::string chromosomeDeletionRefusal(const MeasuringSet& set)
{
    if (set.finishedChromosomes() < 1)
        return "There are no chromosomes to delete";
    if (set.Remeasuring || !set.ChromosomeDone)
        return "Please finish the chromosome you are tracing before you delete one.";
    return {};
}

ChromosomeDeletion deleteChromosome(MeasuringContext& ctx, int number)
{
    MeasuringSet& set = ctx.set;
    ChromosomeDeletion deletion;
    deletion.m_number = number;
    deletion.m_before = ChromosomeDeletion::tablesOf(set);

    const int finished = set.finishedChromosomes();
    removeEvents(set, number);
    renumberMarks(set, number);
    for (int j = number; j < finished; ++j)
        set.Chromosomes[static_cast<std::size_t>(j)] = set.Chromosomes[static_cast<std::size_t>(j + 1)];
    // As after a remeasure, the next number to trace follows the last finished chromosome.
    set.ChromosomeNumber = finished - 1;
    set.SetFull = false;
    set.ProjectChanged = true;
    set.Ranked = false;
    prepareChromosome(ctx);
    ctx.view.repaint();
    ctx.status.setText(4, "Chromosome #" + std::to_string(number) + " deleted.");

    deletion.m_after = ChromosomeDeletion::tablesOf(set);
    return deletion;
}

} // namespace kg
