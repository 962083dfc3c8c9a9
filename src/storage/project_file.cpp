#include "storage/project_file.h"

#include "model/number_text.h"
#include "storage/byte_reader.h"
#include "storage/byte_writer.h"
#include "storage/file_bytes.h"
#include "storage/file_text.h"
#include "storage/storage_errors.h"
#include "storage/windows1252.h"

#include <bit>
#include <filesystem>
#include <limits>

namespace kg {

namespace {

constexpr std::size_t chromosomeRecordSize = 35;
constexpr std::size_t traceEventRecordSize = 12;
constexpr std::size_t markRecordSize = 19;
constexpr std::size_t smallestTextNoteSize = 26; // two empty strings and the fixed fields

// Strings end in the 16-bit value 233: the bytes E9 00.
constexpr char stringTerminator = '\xE9';

// Our comments block: a tag, a version and the length of the UTF-8 rich text.
constexpr std::string_view commentsTag = "KGRT";
constexpr std::int16_t commentsVersion = 1;

constexpr std::int32_t oldHeterochromatinColor = 0x00FF00FF;
constexpr std::int32_t oldEuchromatinColor = 0x00FFFF00;

bool sameVersion(float a, float b)
{
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

bool readFlag(ByteReader& reader)
{
    return reader.i16() != 0;
}

void writeFlag(ByteWriter& writer, bool flag)
{
    writer.i16(flag ? -1 : 0);
}

// A string ends at the first E9 wherever it stands; the byte after it is the
// terminator's high byte and is skipped whatever it holds.
std::string_view readString(ByteReader& reader)
{
    const std::string_view text = reader.bytesUntil(stringTerminator);
    reader.u8();
    return text;
}

void writeString(ByteWriter& writer, std::string_view bytes)
{
    writer.bytes(bytes);
    writer.i16(233);
}

std::string readPath(ByteReader& reader)
{
    return unescapedText(readString(reader), projectFormat::unstorable);
}

std::string pathBytes(const std::string& path, const std::string& subject)
{
    return escapedText(path, projectFormat::unstorable, subject);
}

std::string textBytes(const std::string& text, const std::string& subject)
{
    return storableText(text, projectFormat::unstorable, subject, "project file");
}

ChromosomeRecord readChromosome(ByteReader& reader)
{
    ChromosomeRecord record;
    record.TotalLength = reader.f32();
    record.CentromereMarked = reader.u8();
    record.CentromerePos = reader.f32();
    record.FirstEvent = reader.f32();
    record.LastEvent = reader.f32();
    record.ShortArmFirst = readFlag(reader);
    record.ShortEu = reader.f32();
    record.ShortHet = reader.f32();
    record.LongEu = reader.f32();
    record.LongHet = reader.f32();
    return record;
}

void writeChromosome(ByteWriter& writer, const ChromosomeRecord& record)
{
    writer.f32(record.TotalLength);
    writer.u8(record.CentromereMarked);
    writer.f32(record.CentromerePos);
    writer.f32(record.FirstEvent);
    writer.f32(record.LastEvent);
    writeFlag(writer, record.ShortArmFirst);
    writer.f32(record.ShortEu);
    writer.f32(record.ShortHet);
    writer.f32(record.LongEu);
    writer.f32(record.LongHet);
}

TraceEvent readTraceEvent(ByteReader& reader)
{
    TraceEvent event;
    event.Type = reader.i16();
    event.Position = reader.f32();
    event.Kind = reader.u8();
    event.Reserved = reader.u8();
    event.DistanceOff = reader.f32();
    return event;
}

void writeTraceEvent(ByteWriter& writer, const TraceEvent& event)
{
    writer.i16(event.Type);
    writer.f32(event.Position);
    writer.u8(event.Kind);
    writer.u8(event.Reserved);
    writer.f32(event.DistanceOff);
}

Mark readMark(ByteReader& reader, ProjectVersion version)
{
    Mark mark;
    mark.Chromosome = reader.i16();
    // The repaint leaves out the line only for the value -1.
    mark.NoLine = reader.i16() == -1;
    mark.Color = reader.i32();
    mark.Code = reader.i16();
    mark.Reserved = reader.u8();
    mark.X = reader.f32();
    mark.Y = reader.f32();
    // Old files stored the default tracing colours literally; they now follow the user's colours.
    if (version == ProjectVersion::Old) {
        if (mark.Color == oldHeterochromatinColor)
            mark.Color = markColors::heterochromatin;
        else if (mark.Color == oldEuchromatinColor)
            mark.Color = markColors::euchromatin;
    }
    return mark;
}

void writeMark(ByteWriter& writer, const Mark& mark)
{
    writer.i16(mark.Chromosome);
    writeFlag(writer, mark.NoLine);
    writer.i32(mark.Color);
    writer.i16(mark.Code);
    writer.u8(mark.Reserved);
    writer.f32(mark.X);
    writer.f32(mark.Y);
}

TextNote readTextNote(ByteReader& reader)
{
    TextNote note;
    note.Text = fromWindows1252(readString(reader));
    note.FontName = readPath(reader);
    note.Bold = readFlag(reader);
    note.Color = reader.i32();
    note.Italic = readFlag(reader);
    note.FontSize = reader.i16();
    note.Strikethrough = readFlag(reader);
    note.Underline = readFlag(reader);
    note.X = reader.f32();
    note.Y = reader.f32();
    return note;
}

// Font names come from the font dialog, not from typing, so they are escaped like paths.
void writeTextNote(ByteWriter& writer, const TextNote& note, std::size_t number)
{
    const std::string subject = "Text annotation" + signedText(static_cast<long long>(number));
    writeString(writer, textBytes(note.Text, subject));
    writeString(writer, pathBytes(note.FontName, "The font name of text annotation" +
                                                     signedText(static_cast<long long>(number))));
    writeFlag(writer, note.Bold);
    writer.i32(note.Color);
    writeFlag(writer, note.Italic);
    writer.i16(note.FontSize);
    writeFlag(writer, note.Strikethrough);
    writeFlag(writer, note.Underline);
    writer.f32(note.X);
    writer.f32(note.Y);
}

// The block is the rest of the file.
CommentsBlock readComments(ByteReader& reader)
{
    const std::string_view block = reader.bytes(reader.remaining());
    if (block.empty())
        return {};
    if (!block.starts_with(commentsTag)) {
        // A file cut inside our tag is truncated, not foreign.
        if (commentsTag.starts_with(block))
            reader.fail("the file ends inside the comments tag");
        return {CommentsBlock::Kind::Foreign, std::string(block)};
    }
    ByteReader ours(block.substr(commentsTag.size()), reader.position() - block.size() + commentsTag.size());
    // A later version of ours is kept verbatim like any block this program cannot show.
    if (ours.i16() != commentsVersion)
        return {CommentsBlock::Kind::Foreign, std::string(block)};
    const auto length = static_cast<std::uint32_t>(ours.i32());
    return {CommentsBlock::Kind::RichText, std::string(ours.bytes(length))};
}

void writeComments(ByteWriter& writer, const CommentsBlock& comments)
{
    switch (comments.kind) {
    case CommentsBlock::Kind::None:
        return;
    case CommentsBlock::Kind::Foreign:
        writer.bytes(comments.bytes);
        return;
    case CommentsBlock::Kind::RichText:
        if (comments.bytes.size() > std::numeric_limits<std::uint32_t>::max())
            throw SaveRefusedError("The comments are too long to be saved.");
        writer.bytes(commentsTag);
        writer.i16(commentsVersion);
        writer.i32(static_cast<std::int32_t>(static_cast<std::uint32_t>(comments.bytes.size())));
        writer.bytes(comments.bytes);
        return;
    }
}

ProjectVersion readVersion(ByteReader& reader)
{
    if (reader.bytes(projectFormat::magic.size()) != projectFormat::magic)
        reader.fail("the file does not start with the project magic");
    const float version = reader.f32();
    if (sameVersion(version, projectFormat::oldVersion))
        return ProjectVersion::Old;
    if (!sameVersion(version, projectFormat::currentVersion))
        reader.fail("unknown version");
    return ProjectVersion::Current;
}

} // namespace

ProjectVersion projectVersionOf(std::string_view bytes)
{
    ByteReader reader(bytes);
    return readVersion(reader);
}

ProjectFile decodeProject(std::string_view bytes, bool commentsAvailable)
{
    ByteReader reader(bytes);
    ProjectFile file;
    const ProjectVersion version = readVersion(reader);
    file.Version = version == ProjectVersion::Old ? projectFormat::oldVersion : projectFormat::currentVersion;
    file.ImageResolution = reader.f32();
    file.Magnification = reader.f32();
    file.ImagePath = readPath(reader);
    const std::string_view setId = readString(reader);
    file.SetID = setId == projectFormat::none ? std::string() : fromWindows1252(setId);
    file.PointsFilePath = readPath(reader);

    file.ChromosomeNumber = reader.i16();
    const int finished = file.ChromosomeNumber - 1;
    if (finished < 0 || finished > limits::maxChromosomes)
        reader.fail("the chromosome count is out of range");
    reader.requireRecords(finished, chromosomeRecordSize);
    for (int c = 1; c <= finished; ++c)
        file.Chromosomes.push_back(readChromosome(reader));

    const int events = reader.i16();
    if (events < 0 || events > limits::maxTraceEvents)
        reader.fail("the point-record count is out of range");
    reader.requireRecords(events, traceEventRecordSize);
    file.TraceEvents.reserve(static_cast<std::size_t>(events) + 1);
    for (int e = 1; e <= events; ++e)
        file.TraceEvents.push_back(readTraceEvent(reader));

    const std::int32_t marks = reader.i32();
    reader.requireRecords(marks, markRecordSize);
    file.Marks.resize(static_cast<std::size_t>(marks) + 1);
    for (std::size_t m = 1; m < file.Marks.size(); ++m)
        file.Marks[m] = readMark(reader, version);

    const std::int32_t notes = reader.i32();
    reader.requireRecords(notes, smallestTextNoteSize);
    file.TextNotes.reserve(static_cast<std::size_t>(notes));
    for (std::int32_t t = 1; t <= notes; ++t)
        file.TextNotes.push_back(readTextNote(reader));

    if (commentsAvailable)
        file.Comments = readComments(reader);
    return file;
}

void applyProjectFile(ProjectFile&& file, MeasuringSet& set)
{
    set.ImageResolution = file.ImageResolution;
    set.Magnification = file.Magnification;
    set.ImagePath = std::move(file.ImagePath);
    set.SetID = std::move(file.SetID);
    set.PointsFilePath = std::move(file.PointsFilePath);
    set.ChromosomeNumber = file.ChromosomeNumber - 1;
    std::copy(file.Chromosomes.begin() + 1, file.Chromosomes.end(), set.Chromosomes.begin() + 1);
    set.TraceEventCount = static_cast<int>(file.TraceEvents.size()) - 1;
    std::copy(file.TraceEvents.begin() + 1, file.TraceEvents.end(), set.TraceEvents.begin() + 1);
    set.Marks = std::move(file.Marks);
    set.TextNotes = std::move(file.TextNotes);
}

void compactMarks(MeasuringSet& set)
{
    std::size_t kept = 0;
    for (std::size_t i = 1; i < set.Marks.size(); ++i) {
        if (set.Marks[i].Chromosome != 0)
            set.Marks[++kept] = set.Marks[i];
    }
    set.Marks.resize(kept + 1);
}

std::string resavedProject(std::string_view bytes)
{
    ProjectFile file = decodeProject(bytes, true);
    const CommentsBlock comments = std::move(file.Comments);
    MeasuringSet set;
    applyProjectFile(std::move(file), set);
    // Opening ends by preparing the next chromosome, which raises the counter back to N.
    set.ChromosomeNumber += 1;
    compactMarks(set);
    return encodeProject(set, &comments);
}

std::string encodeProject(const MeasuringSet& set, const CommentsBlock* comments)
{
    // The file's counter is the next number to trace after every finished chromosome,
    // also while one is remeasured or the set is full.
    const int number = set.finishedChromosomes() + 1;
    if (number < 1 || number > limits::maxChromosomes + 1)
        throw SaveRefusedError("The project cannot be saved: its chromosome counter (" +
                               std::to_string(number) + ") is out of range.");
    if (set.TraceEventCount < 0 || set.TraceEventCount > limits::maxTraceEvents)
        throw SaveRefusedError("The project cannot be saved: its point count (" +
                               std::to_string(set.TraceEventCount) + ") is out of range.");
    if (set.TextNotes.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        throw SaveRefusedError("The project cannot be saved: it has too many text annotations.");

    ByteWriter writer;
    writer.reserve(64 + set.ImagePath.size() + set.SetID.size() + set.PointsFilePath.size() +
                   chromosomeRecordSize * static_cast<std::size_t>(number) +
                   traceEventRecordSize * static_cast<std::size_t>(set.TraceEventCount) +
                   markRecordSize * set.Marks.size() + smallestTextNoteSize * set.TextNotes.size() +
                   (comments ? comments->bytes.size() : 0));

    writer.bytes(projectFormat::magic);
    writer.f32(projectFormat::currentVersion);
    writer.f32(set.ImageResolution);
    writer.f32(set.Magnification);
    writeString(writer, pathBytes(set.ImagePath, "The image path"));
    writeString(writer,
                set.SetID.empty() ? std::string(projectFormat::none) : textBytes(set.SetID, "The set ID"));
    writeString(writer, set.PointsFilePath.empty() ? std::string(projectFormat::none)
                                                   : pathBytes(set.PointsFilePath, "The points-list path"));

    writer.i16(static_cast<std::int16_t>(number));
    for (int c = 1; c < number; ++c)
        writeChromosome(writer, set.Chromosomes[static_cast<std::size_t>(c)]);

    writer.i16(static_cast<std::int16_t>(set.TraceEventCount));
    for (int e = 1; e <= set.TraceEventCount; ++e)
        writeTraceEvent(writer, set.TraceEvents[static_cast<std::size_t>(e)]);

    writer.i32(set.markCount());
    for (std::size_t m = 1; m < set.Marks.size(); ++m)
        writeMark(writer, set.Marks[m]);

    writer.i32(static_cast<std::int32_t>(set.TextNotes.size()));
    for (std::size_t t = 0; t < set.TextNotes.size(); ++t)
        writeTextNote(writer, set.TextNotes[t], t + 1);

    if (comments)
        writeComments(writer, *comments);
    return writer.take();
}

MeasuringSet readProjectSet(const std::string& path)
{
    ProjectFile file =
        decodeProject(readOwnFile(path, projectFormat::magic, projectFormat::largestFile), true);
    MeasuringSet set;
    installBuiltInPointTypes(set);
    set.ProjectPath = std::filesystem::absolute(path).string();
    applyProjectFile(std::move(file), set);
    set.ChromosomeNumber += 1;
    return set;
}

} // namespace kg
