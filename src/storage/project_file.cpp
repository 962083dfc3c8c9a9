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
#include <iterator>
#include <limits>

namespace kg {

namespace {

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

// A flag is 16 bits: -1 for true, and any value but 0 reads as true.
template <typename Reader> bool readFlag(Reader& reader)
{
    return reader.i16() != 0;
}

template <typename Writer> void writeFlag(Writer& writer, bool flag)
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

std::size_t stringSize(std::string_view bytes)
{
    return bytes.size() + 2;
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

// How a fixed-size record stands in the file: its size and its fields in order.
template <typename Record> struct RecordFormat;

template <> struct RecordFormat<ChromosomeRecord> {
    static constexpr std::size_t size = 35;

    static void read(RecordReader& fields, ChromosomeRecord& record)
    {
        record.TotalLength = fields.f32();
        record.CentromereMarked = fields.u8();
        record.CentromerePos = fields.f32();
        record.FirstEvent = fields.f32();
        record.LastEvent = fields.f32();
        record.ShortArmFirst = readFlag(fields);
        record.ShortEu = fields.f32();
        record.ShortHet = fields.f32();
        record.LongEu = fields.f32();
        record.LongHet = fields.f32();
    }

    static void write(RecordWriter& fields, const ChromosomeRecord& record)
    {
        fields.f32(record.TotalLength);
        fields.u8(record.CentromereMarked);
        fields.f32(record.CentromerePos);
        fields.f32(record.FirstEvent);
        fields.f32(record.LastEvent);
        writeFlag(fields, record.ShortArmFirst);
        fields.f32(record.ShortEu);
        fields.f32(record.ShortHet);
        fields.f32(record.LongEu);
        fields.f32(record.LongHet);
    }
};

template <> struct RecordFormat<TraceEvent> {
    static constexpr std::size_t size = 12;

    static void read(RecordReader& fields, TraceEvent& event)
    {
        event.Type = fields.i16();
        event.Position = fields.f32();
        event.Kind = fields.u8();
        event.Reserved = fields.u8();
        event.DistanceOff = fields.f32();
    }

    static void write(RecordWriter& fields, const TraceEvent& event)
    {
        fields.i16(event.Type);
        fields.f32(event.Position);
        fields.u8(event.Kind);
        fields.u8(event.Reserved);
        fields.f32(event.DistanceOff);
    }
};

template <> struct RecordFormat<Mark> {
    static constexpr std::size_t size = 19;

    static void read(RecordReader& fields, Mark& mark)
    {
        mark.Chromosome = fields.i16();
        // The repaint leaves out the line only for the value -1.
        mark.NoLine = fields.i16() == -1;
        mark.Color = fields.i32();
        mark.Code = fields.i16();
        mark.Reserved = fields.u8();
        mark.X = fields.f32();
        mark.Y = fields.f32();
    }

    static void write(RecordWriter& fields, const Mark& mark)
    {
        fields.i16(mark.Chromosome);
        writeFlag(fields, mark.NoLine);
        fields.i32(mark.Color);
        fields.i16(mark.Code);
        fields.u8(mark.Reserved);
        fields.f32(mark.X);
        fields.f32(mark.Y);
    }
};

// A record's bytes, which become the record itself where they initialise one: a table
// grows by the records of its bytes with each decoded where it will stay, neither built
// aside and copied nor first filled with defaults.
template <typename Record> class EncodedRecord {
public:
    explicit EncodedRecord(const char* bytes) : m_bytes(bytes) {}
    operator Record() const
    {
        Record record;
        RecordReader fields(m_bytes);
        RecordFormat<Record>::read(fields, record);
        return record;
    }

private:
    const char* m_bytes;
};

// The `count` records that follow a table's count, after those `table` holds. The count
// is checked against the bytes left before the table grows by it, once.
template <typename Record> void readTable(ByteReader& reader, std::vector<Record>& table, std::int64_t count)
{
    const std::string_view bytes = reader.records(count, RecordFormat<Record>::size);
    table.reserve(table.size() + bytes.size() / RecordFormat<Record>::size);
    for (std::size_t at = 0; at < bytes.size(); at += RecordFormat<Record>::size)
        table.emplace_back(EncodedRecord<Record>(bytes.data() + at));
}

// The `count` records of `table` from index `first` on.
template <typename Table>
void writeTable(ByteWriter& writer, const Table& table, std::size_t first, std::size_t count)
{
    using Format = RecordFormat<typename Table::value_type>;
    char* room = writer.records(count, Format::size);
    for (std::size_t i = 0; i < count; ++i) {
        RecordWriter fields(room + i * Format::size);
        Format::write(fields, table[first + i]);
    }
}

// Old files stored the default tracing colours literally; they now follow the user's colours.
void followUserColours(std::vector<Mark>& marks)
{
    for (Mark& mark : marks) {
        if (mark.Color == oldHeterochromatinColor)
            mark.Color = markColors::heterochromatin;
        else if (mark.Color == oldEuchromatinColor)
            mark.Color = markColors::euchromatin;
    }
}

void readTextNote(ByteReader& reader, TextNote& note)
{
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
}

// A note's two strings as the file holds them.
struct NoteStrings {
    std::string text;
    std::string fontName;
};

// Font names come from the font dialog, not from typing, so they are escaped like paths.
NoteStrings noteStrings(const TextNote& note, std::size_t number)
{
    const std::string numberText = signedText(static_cast<long long>(number));
    return {textBytes(note.Text, "Text annotation" + numberText),
            pathBytes(note.FontName, "The font name of text annotation" + numberText)};
}

void writeTextNote(ByteWriter& writer, const TextNote& note, const NoteStrings& strings)
{
    writeString(writer, strings.text);
    writeString(writer, strings.fontName);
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

// What the block takes in the file; refuses comments longer than their length field holds.
std::size_t commentsSize(const CommentsBlock& comments)
{
    switch (comments.kind) {
    case CommentsBlock::Kind::None:
        return 0;
    case CommentsBlock::Kind::Foreign:
        return comments.bytes.size();
    case CommentsBlock::Kind::RichText:
        if (comments.bytes.size() > std::numeric_limits<std::uint32_t>::max())
            throw SaveRefusedError("The comments are too long to be saved.");
        return commentsTag.size() + 2 + 4 + comments.bytes.size();
    }
    return 0;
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
    readTable(reader, file.Chromosomes, finished);

    const int events = reader.i16();
    if (events < 0 || events > limits::maxTraceEvents)
        reader.fail("the point-record count is out of range");
    readTable(reader, file.TraceEvents, events);

    readTable(reader, file.Marks, reader.i32());
    if (version == ProjectVersion::Old)
        followUserColours(file.Marks);

    const std::int32_t notes = reader.i32();
    reader.requireRecords(notes, smallestTextNoteSize);
    file.TextNotes.resize(static_cast<std::size_t>(notes));
    for (TextNote& note : file.TextNotes)
        readTextNote(reader, note);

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

    // Every string first: they are refused in the order they stand, and with their sizes
    // the file's size is known before a byte is written.
    const std::string imagePath = pathBytes(set.ImagePath, "The image path");
    const std::string setId =
        set.SetID.empty() ? std::string(projectFormat::none) : textBytes(set.SetID, "The set ID");
    const std::string pointsPath = set.PointsFilePath.empty()
                                       ? std::string(projectFormat::none)
                                       : pathBytes(set.PointsFilePath, "The points-list path");
    std::vector<NoteStrings> notes;
    notes.reserve(set.TextNotes.size());
    std::size_t notesSize = 0;
    for (std::size_t t = 0; t < set.TextNotes.size(); ++t) {
        notes.push_back(noteStrings(set.TextNotes[t], t + 1));
        notesSize += smallestTextNoteSize + notes.back().text.size() + notes.back().fontName.size();
    }
    const std::size_t blockSize = comments ? commentsSize(*comments) : 0;

    const auto chromosomes = static_cast<std::size_t>(number - 1);
    const auto events = static_cast<std::size_t>(set.TraceEventCount);
    const std::size_t marks = set.Marks.empty() ? 0 : set.Marks.size() - 1;
    // The magic and three floats, the header's strings, the four counts with their tables, the block.
    ByteWriter writer(projectFormat::magic.size() + 3 * 4 + stringSize(imagePath) + stringSize(setId) +
                      stringSize(pointsPath) + 2 + RecordFormat<ChromosomeRecord>::size * chromosomes + 2 +
                      RecordFormat<TraceEvent>::size * events + 4 + RecordFormat<Mark>::size * marks + 4 +
                      notesSize + blockSize);

    writer.bytes(projectFormat::magic);
    writer.f32(projectFormat::currentVersion);
    writer.f32(set.ImageResolution);
    writer.f32(set.Magnification);
    writeString(writer, imagePath);
    writeString(writer, setId);
    writeString(writer, pointsPath);

    writer.i16(static_cast<std::int16_t>(number));
    writeTable(writer, set.Chromosomes, 1, chromosomes);

    writer.i16(static_cast<std::int16_t>(set.TraceEventCount));
    writeTable(writer, set.TraceEvents, 1, events);

    writer.i32(set.markCount());
    writeTable(writer, set.Marks, 1, marks);

    writer.i32(static_cast<std::int32_t>(set.TextNotes.size()));
    for (std::size_t t = 0; t < set.TextNotes.size(); ++t)
        writeTextNote(writer, set.TextNotes[t], notes[t]);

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
