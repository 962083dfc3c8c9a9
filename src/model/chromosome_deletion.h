#pragma once

#include "model/measuring_context.h"

#include <array>
#include <string>
#include <vector>

namespace kg {

// What deleting a finished chromosome took away, so that Undo Delete can put the set back
// exactly, for as long as nothing has changed the chromosomes, their points or their marks
// since.
class ChromosomeDeletion {
public:
    // The number the deleted chromosome had.
    int number() const { return m_number; }

    // Whether the set's chromosomes, points and live marks are still as the deletion left them.
    bool stillApplies(const MeasuringSet& set) const;

    // Puts the set back as it was before the deletion, repaints and says so.
    void undo(MeasuringContext& ctx) const;

private:
    friend ChromosomeDeletion deleteChromosome(MeasuringContext& ctx, int number);

    // The part of the set that deleting a chromosome changes.
    struct Tables {
        int chromosomeNumber = 0;
        int chromosomeCount = 0;
        bool setFull = false;
        std::array<ChromosomeRecord, limits::maxChromosomes + 1> chromosomes{};
        std::vector<TraceEvent> events; // 0 to TraceEventCount
        std::vector<Mark> marks;        // the whole journal
    };
    static Tables tablesOf(const MeasuringSet& set);

    int m_number = 0;
    Tables m_before;
    Tables m_after;
};

// Why no finished chromosome can be deleted now (one is being traced or remeasured, or none
// is finished), in the user's words; empty when one can.
std::string chromosomeDeletionRefusal(const MeasuringSet& set);

// Deletes finished chromosome `number` (1 to finishedChromosomes()) with its point records
// and its marks; the chromosomes after it keep their order, one number lower, and the next
// chromosome to trace is prepared. The caller checks chromosomeDeletionRefusal first.
ChromosomeDeletion deleteChromosome(MeasuringContext& ctx, int number);

} // namespace kg
