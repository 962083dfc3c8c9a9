#pragma once

#include "model/measuring_context.h"

#include <optional>
#include <string>

namespace kg {

// The Finish command: closes the current chromosome into its record and prepares the next.
void finishCommand(MeasuringContext& ctx);

// Writes the record of the current chromosome.
void finishChromosome(MeasuringContext& ctx);

// Empties the accumulators and resets the record of the chromosome to trace next.
void prepareChromosome(MeasuringContext& ctx);

// Whether the current record is the last chromosome of a full set, kept as measured until
// a click starts tracing over it: until then the commands that write the current record
// (Finish, the centromere, points) leave it alone.
bool keptUntilTracing(const MeasuringSet& set);

// Empties the record of chromosome ChromosomeNumber for a new trace.
void resetCurrentRecord(MeasuringSet& set);

// Restart Chromosome Number: measure the current or a chosen chromosome again.
void restartChromosome(MeasuringContext& ctx);

// Asks `question` + " (1 to n)" for one of the n = `finished` chromosomes, again while the
// answer is out of range; nothing when the user cancels or answers 0, nothing or no number.
std::optional<int> askChromosomeNumber(MeasuringContext& ctx, const std::string& question, int finished);

// Restart Set: after confirmation, throw away every measurement of the set.
void restartSet(MeasuringContext& ctx);

// Clears the set's tables and counters; point types and the set header stay.
void resetSet(MeasuringSet& set);

// Marks every journal entry of chromosome `number` as deleted.
void deleteChromosomeMarks(MeasuringSet& set, int number);

} // namespace kg
