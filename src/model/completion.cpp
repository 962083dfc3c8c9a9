#include "model/completion.h"

#include "model/measuring_texts.h"
#include "model/number_text.h"
#include "model/point_marking.h"
#include "model/undo_ring.h"

#include <cmath>
#include <cstdlib>
#include <optional>

namespace kg {

namespace {

void closeHeterochromatinAtEnd(MeasuringContext& ctx)
{
    MeasuringSet& set = ctx.set;
    set.TraceEventCount += 1;
    if (set.TraceEventCount > limits::maxTraceEvents) {
        ctx.dialogs.message(tooManyPointsMessage(PointLimitWording::WithNumber));
        set.TraceEventCount = limits::maxTraceEvents;
    }
    TraceEvent& event = set.event(set.TraceEventCount);
    event = TraceEvent{};
    event.Type = codes::euchromatinBegins;
    event.Position = set.TraceLength;
}

void swapChromatinBoundaries(MeasuringSet& set, int first, int last)
{
    for (int i = std::max(first, 1); i <= last; ++i) {
        std::int16_t& type = set.event(i).Type;
        if (type == codes::euchromatinBegins)
            type = codes::heterochromatinBegins;
        else if (type == codes::heterochromatinBegins)
            type = codes::euchromatinBegins;
    }
}

// An abandoned stretch no longer belongs to any chromosome.
void abandonOpenStretch(MeasuringContext& ctx)
{
    if (ctx.set.CurrentSegmentType != 0) {
        setStretchOpen(ctx, ctx.set.CurrentSegmentType, false);
        ctx.set.CurrentSegmentType = 0;
    }
}

} // namespace

std::optional<int> askChromosomeNumber(MeasuringContext& ctx, const std::string& question, int finished)
{
    const std::string prompt = question + " (1 to" + signedText(finished) + ")";
    for (;;) {
        const std::optional<std::string> answer = ctx.dialogs.input(prompt, programTitle, "");
        if (!answer)
            return std::nullopt;
        // Anything but one number stops, as an empty answer does; a fraction is rounded, halves to even.
        const std::optional<double> value = typedNumber(*answer, ctx.numbers);
        if (!value || !std::isfinite(*value) || std::fabs(*value) > 1e9)
            return std::nullopt;
        const auto number = static_cast<long long>(std::nearbyint(*value));
        if (number == 0)
            return std::nullopt;
        if (number >= 1 && number <= finished)
            return static_cast<int>(number);
    }
}

void finishCommand(MeasuringContext& ctx)
{
    MeasuringSet& set = ctx.set;
    if (keptUntilTracing(set))
        return;
    ChromosomeRecord& record = set.current();
    if (record.CentromereMarked != 1) {
        record.LongEu += set.EuLength;
        record.LongHet += set.HetLength;
    }
    finishChromosome(ctx);
    prepareChromosome(ctx);
    if (ctx.menus.item("mnuImageHideTracing").checked)
        ctx.view.repaint();
}

void finishChromosome(MeasuringContext& ctx)
{
    MeasuringSet& set = ctx.set;
    const int c = set.ChromosomeNumber;

    set.ChromosomeDone = true;
    if (set.Remeasuring)
        set.RemeasureFinished = true;
    if (set.CurrentSegmentType != 0)
        placePoint(ctx, set.CurrentSegmentType);
    if (set.ChromatinState == 2)
        closeHeterochromatinAtEnd(ctx);
    set.ProjectChanged = true;
    set.Ranked = false;

    ChromosomeRecord& record = set.current();
    record.LastEvent = static_cast<float>(set.TraceEventCount);
    if (record.CentromereMarked != 1) {
        record.TotalLength = set.EuLength + set.HetLength;
    } else {
        const float secondArm = set.EuLength + set.HetLength;
        const float firstArm = record.LongEu + record.LongHet;
        if (firstArm < secondArm) {
            record.ShortArmFirst = true;
            record.ShortEu = record.LongEu;
            record.ShortHet = record.LongHet;
            record.LongEu = set.EuLength;
            record.LongHet = set.HetLength;
            swapChromatinBoundaries(set, static_cast<int>(record.FirstEvent), set.TraceEventCount);
        } else {
            record.ShortArmFirst = false;
            record.ShortEu = set.EuLength;
            record.ShortHet = set.HetLength;
        }
        record.TotalLength = record.LongHet + record.LongEu + record.ShortEu + record.ShortHet;
    }

    ctx.status.setText(4, "Chromosome #" + std::to_string(c) + " finished.");
}

void prepareChromosome(MeasuringContext& ctx)
{
    MeasuringSet& set = ctx.set;
    emptyUndoRing(set);
    set.TracingClosed = false;
    set.ChromatinState = 0;
    set.TraceLength = 0;
    set.EuLength = 0;
    set.HetLength = 0;
    ctx.menus.setChecked("mnuEuchromatin", true);
    ctx.menus.setChecked("mnuHeterochromatin", false);
    ctx.menus.setChecked("mnuCentromere", false);

    bool checkLimit = true;
    if (!set.Remeasuring) {
        set.ChromosomeNumber += 1;
        set.ChromosomeCount = set.ChromosomeNumber;
    } else if (set.RestartingCurrent && !set.RemeasureFinished) {
        set.Remeasuring = false;
        set.RestartingCurrent = false;
        set.RemeasureFinished = false;
        set.ChromosomeDone = true;
        ctx.status.setText(4, currentChromosomeText(set.ChromosomeNumber - 1, set.ChromosomeCount - 1));
        checkLimit = false;
    } else if (set.RemeasureFinished) {
        set.Remeasuring = false;
        set.RemeasureFinished = false;
        set.ChromosomeCount += 1;
        set.ChromosomeNumber = set.ChromosomeCount;
    }

    set.SetFull = false;
    if (checkLimit && set.ChromosomeNumber > limits::maxChromosomes) {
        ctx.dialogs.message(tooManyChromosomesMessage());
        set.ChromosomeNumber = limits::maxChromosomes;
        // Chromosome 101 stays measured until the user starts tracing over it.
        set.SetFull = true;
        return;
    }
    resetCurrentRecord(set);
}

bool keptUntilTracing(const MeasuringSet& set)
{
    return set.SetFull;
}

void resetCurrentRecord(MeasuringSet& set)
{
    ChromosomeRecord& record = set.current();
    record = ChromosomeRecord{};
    record.FirstEvent = static_cast<float>(set.TraceEventCount + 1);
    record.LastEvent = record.FirstEvent;
}

void restartChromosome(MeasuringContext& ctx)
{
    MeasuringSet& set = ctx.set;
    if (set.Remeasuring) {
        ctx.dialogs.message(Message{"Remeasure one at a time",
                                    "Please finish remeasuring the previous chromosome",
                                    MessageIcon::Exclamation, MessageButtons::Ok});
        return;
    }
    if (set.ChromosomeNumber == 0)
        return;

    if (!set.ChromosomeDone) {
        set.Remeasuring = true;
        set.RestartingCurrent = true;
        set.RemeasureFinished = false;
        ctx.dialogs.message(programMessage("Remeasure chromosome" + signedText(set.ChromosomeNumber),
                                           MessageIcon::Information, MessageButtons::Ok));
        deleteChromosomeMarks(set, set.ChromosomeNumber);
        ctx.view.repaint();
        prepareChromosome(ctx);
    } else {
        const int finished = set.ChromosomeCount - 1;
        if (finished <= 0) {
            ctx.dialogs.message(programMessage("There are no chromosomes to remeasure", MessageIcon::Critical,
                                               MessageButtons::Ok));
            return;
        }
        const std::optional<int> chosen =
            askChromosomeNumber(ctx, "Which chromosome do you want to remeasure?", finished);
        if (!chosen)
            return;
        set.Remeasuring = true;
        set.RestartingCurrent = false;
        set.RemeasureFinished = false;
        set.ChromosomeNumber = *chosen;
        set.ChromosomeCount = finished;
        ctx.status.setText(4, currentChromosomeText(*chosen, finished));
        deleteChromosomeMarks(set, *chosen);
        ctx.view.repaint();
        prepareChromosome(ctx);
    }
    abandonOpenStretch(ctx);
}

void restartSet(MeasuringContext& ctx)
{
    const MessageAnswer answer = ctx.dialogs.message(Message{
        "Restart Set", "This command will erase all unsaved measurement data for the current set.  Continue?",
        MessageIcon::Exclamation, MessageButtons::YesNo});
    if (answer != MessageAnswer::Yes)
        return;
    resetSet(ctx.set);
    abandonOpenStretch(ctx);
    ctx.view.repaint();
    prepareChromosome(ctx);
    // Nothing is traced yet: saving, remeasuring and leaving must not see a chromosome in progress.
    ctx.set.ChromosomeDone = true;
    ctx.status.setText(4, "Current chromosome: 0 of 0   ");
}

void resetSet(MeasuringSet& set)
{
    set.Ranked = false;
    set.TracingClosed = false;
    set.ChromosomeNumber = 0;
    set.TraceEventCount = 0;
    set.ProjectHasFile = false;
    set.ProjectChanged = false;
    // A remeasure in progress would otherwise make the next preparation keep number 0.
    set.Remeasuring = false;
    set.RestartingCurrent = false;
    set.RemeasureFinished = false;
    set.SetFull = false;
    set.TextNotes.clear();
    set.clearMarks();
}

void deleteChromosomeMarks(MeasuringSet& set, int number)
{
    for (int i = 1; i <= set.markCount(); ++i) {
        Mark& mark = set.Marks[static_cast<std::size_t>(i)];
        if (mark.Chromosome == number)
            mark.Chromosome = 0;
    }
}

} // namespace kg
