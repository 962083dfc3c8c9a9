#pragma once

#include "platform/color.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace kg {

namespace limits {
constexpr int maxChromosomes = 101;
constexpr int maxTraceEvents = 10001;
constexpr int maxPointTypes = 9;
constexpr int undoSlots = 131; // ring slots 1 to 131, so 130 steps can be undone
constexpr int undoSteps = undoSlots - 1;
} // namespace limits

// Point-type codes shared by the model, the files, the repaint and the reports.
namespace codes {
constexpr int skippedSegment = -5;
constexpr int chromosomeStart = -4;
constexpr int heterochromatinBegins = -3;
constexpr int euchromatinBegins = -2;
constexpr int centromere = -1;
constexpr int tracedClick = 0;
} // namespace codes

// Mark colours that stand for the user's current tracing colours.
namespace markColors {
constexpr std::int32_t euchromatin = -1;
constexpr std::int32_t heterochromatin = -2;
} // namespace markColors

struct ChromosomeRecord {
    float TotalLength = 0;
    std::uint8_t CentromereMarked = 0;
    float CentromerePos = 0;
    float FirstEvent = 0;
    float LastEvent = 0;
    bool ShortArmFirst = false;
    float ShortEu = 0;
    float ShortHet = 0;
    float LongEu = 0;
    float LongHet = 0;
    bool operator==(const ChromosomeRecord&) const = default;
};

enum PointKind : std::uint8_t { SinglePoint = 0, OpensStretch = 1, ClosesStretch = 2 };

struct TraceEvent {
    std::int16_t Type = 0;
    float Position = 0;
    std::uint8_t Kind = SinglePoint;
    std::uint8_t Reserved = 0;
    float DistanceOff = 0;
    bool operator==(const TraceEvent&) const = default;
};

struct PointType {
    bool IsSegment = false;
    bool Neighboring = false;
    std::string Name;
    std::string EndName;
    bool CustomColor = false;
    ::kg::Color Color = 0;
};

struct Mark {
    std::int16_t Chromosome = 0; // 0 = deleted
    std::int16_t Code = 0;
    std::uint8_t Reserved = 0;
    bool NoLine = false;
    std::int32_t Color = 0; // 0x00BBGGRR, or markColors::euchromatin / heterochromatin
    float X = 0;
    float Y = 0;
    bool operator==(const Mark&) const = default;
};

struct UndoEntry {
    std::int16_t Operation = 0; // 0 euchromatin segment, 1 heterochromatin segment
    float PrevX = 0;
    float PrevY = 0;
    float Length = 0;
    std::int16_t PointCount = 0; // 0 = segment entry
    std::int16_t RestoreState = -1;
    bool IsCentromere = false;
};

struct TextNote {
    std::string Text;
    std::string FontName;
    bool Bold = false;
    std::int32_t Color = 0;
    bool Italic = false;
    std::int16_t FontSize = 0;
    bool Strikethrough = false;
    bool Underline = false;
    float X = 0;
    float Y = 0;
};

// The one measuring set the program holds: its header, tables and the accumulators
// of the chromosome under construction. Tables are indexed from 1; index 0 is unused.
struct MeasuringSet {
    MeasuringSet();

    // Set header.
    std::string SetID;
    float Magnification = -1.0f;
    float ImageResolution = 0;
    std::string ImagePath;
    std::string ProjectPath;
    std::string PointsFilePath;

    // Counters and the chromosome under construction.
    int ChromosomeNumber = 0;
    int ChromosomeCount = 0;
    bool ChromosomeDone = false;
    int ChromatinState = 0; // 0 no point yet, 1 euchromatin, 2 heterochromatin
    float TraceLength = 0;
    float EuLength = 0;
    float HetLength = 0;
    float LastX = 0; // zoomed picture coordinates
    float LastY = 0;
    int CurrentSegmentType = 0;
    bool TracingClosed = false;
    bool Remeasuring = false;
    bool RestartingCurrent = false;
    bool RemeasureFinished = false;
    int TraceEventCount = 0;
    int PointTypeCount = 0;
    int UndoTop = 1;
    int UndoBottom = 1;
    bool Ranked = false;
    // All chromosome numbers are finished: the next trace overwrites number 101, whose
    // record is kept until that trace starts.
    bool SetFull = false;

    // Project flags that the measuring commands change.
    bool ProjectChanged = false;
    bool ProjectHasFile = false;
    bool PointsChanged = false;

    std::array<ChromosomeRecord, limits::maxChromosomes + 1> Chromosomes{};
    std::vector<TraceEvent> TraceEvents; // indices 0 to maxTraceEvents
    std::vector<Mark> Marks;             // indices 0 to MarkCount
    std::array<UndoEntry, limits::undoSlots + 1> Undo{};
    std::array<std::int16_t, limits::maxChromosomes + 1> RankOrder{};
    std::vector<TextNote> TextNotes; // annotations in order (no unused index 0)

    // Whether a stretch of segment type t is open; the menu captions follow it.
    std::array<bool, limits::maxPointTypes + 1> StretchOpen{};

    // Chromosomes 1 to this number hold finished measurements. While one is remeasured
    // that is every chromosome measured so far, not only those below its number.
    int finishedChromosomes() const
    {
        if (Remeasuring)
            return ChromosomeCount;
        return SetFull ? limits::maxChromosomes : ChromosomeNumber - 1;
    }

    int markCount() const { return static_cast<int>(Marks.size()) - 1; }
    void appendMark(const Mark& mark) { Marks.push_back(mark); }
    void clearMarks() { Marks.resize(1); }

    // Point-type records, codes -4 to 9.
    PointType& pointType(int code);
    const PointType& pointType(int code) const;

    ChromosomeRecord& current() { return Chromosomes[static_cast<std::size_t>(ChromosomeNumber)]; }
    TraceEvent& event(int number) { return TraceEvents[static_cast<std::size_t>(number)]; }

private:
    std::array<PointType, 14> m_pointTypes{};
};

// Names of the built-in codes -3 to -1, installed at program start.
void installBuiltInPointTypes(MeasuringSet& set);

} // namespace kg
