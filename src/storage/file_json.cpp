#include "storage/file_json.h"

#include "storage/json_writer.h"

namespace kg {

namespace {

const char* commentsKindName(CommentsBlock::Kind kind)
{
    switch (kind) {
    case CommentsBlock::Kind::None:
        return "none";
    case CommentsBlock::Kind::RichText:
        return "rich-text";
    case CommentsBlock::Kind::Foreign:
        return "foreign";
    }
    return "";
}

void writeChromosome(JsonWriter& json, const ChromosomeRecord& record)
{
    json.beginObject();
    json.key("TotalLength");
    json.real(record.TotalLength);
    json.key("CentromereMarked");
    json.integer(record.CentromereMarked);
    json.key("CentromerePos");
    json.real(record.CentromerePos);
    json.key("FirstEvent");
    json.real(record.FirstEvent);
    json.key("LastEvent");
    json.real(record.LastEvent);
    json.key("ShortArmFirst");
    json.boolean(record.ShortArmFirst);
    json.key("ShortEu");
    json.real(record.ShortEu);
    json.key("ShortHet");
    json.real(record.ShortHet);
    json.key("LongEu");
    json.real(record.LongEu);
    json.key("LongHet");
    json.real(record.LongHet);
    json.endObject();
}

void writeTraceEvent(JsonWriter& json, const TraceEvent& event)
{
    json.beginObject();
    json.key("Type");
    json.integer(event.Type);
    json.key("Position");
    json.real(event.Position);
    json.key("Kind");
    json.integer(event.Kind);
    json.key("Reserved");
    json.integer(event.Reserved);
    json.key("DistanceOff");
    json.real(event.DistanceOff);
    json.endObject();
}

void writeMark(JsonWriter& json, const Mark& mark)
{
    json.beginObject();
    json.key("Chromosome");
    json.integer(mark.Chromosome);
    json.key("NoLine");
    json.boolean(mark.NoLine);
    json.key("Color");
    json.integer(mark.Color);
    json.key("Code");
    json.integer(mark.Code);
    json.key("Reserved");
    json.integer(mark.Reserved);
    json.key("X");
    json.real(mark.X);
    json.key("Y");
    json.real(mark.Y);
    json.endObject();
}

void writeTextNote(JsonWriter& json, const TextNote& note)
{
    json.beginObject();
    json.key("Text");
    json.string(note.Text);
    json.key("FontName");
    json.string(note.FontName);
    json.key("Bold");
    json.boolean(note.Bold);
    json.key("Color");
    json.integer(note.Color);
    json.key("Italic");
    json.boolean(note.Italic);
    json.key("FontSize");
    json.integer(note.FontSize);
    json.key("Strikethrough");
    json.boolean(note.Strikethrough);
    json.key("Underline");
    json.boolean(note.Underline);
    json.key("X");
    json.real(note.X);
    json.key("Y");
    json.real(note.Y);
    json.endObject();
}

void writePointType(JsonWriter& json, const PointType& type)
{
    json.beginObject();
    json.key("IsSegment");
    json.boolean(type.IsSegment);
    json.key("Neighboring");
    json.boolean(type.Neighboring);
    json.key("Name");
    json.string(type.Name);
    json.key("EndName");
    json.string(type.EndName);
    json.key("CustomColor");
    json.boolean(type.CustomColor);
    json.key("Color");
    json.integer(static_cast<std::int32_t>(type.Color));
    json.endObject();
}

void writeReportFormat(JsonWriter& json, const ReportFormat& format)
{
    json.beginObject();
    json.key("Name");
    json.string(format.Name);
    json.key("GeneralSelection");
    json.integer(format.GeneralSelection);
    json.key("HetEuSelection");
    json.integer(format.HetEuSelection);
    json.key("TypeSelection");
    json.beginArray();
    for (std::size_t t = 1; t < format.TypeSelection.size(); ++t)
        json.integer(format.TypeSelection[t]);
    json.endArray();
    json.endObject();
}

// Writes "<count key>": n and "<table key>": [records from index `first` on].
template <typename Record, typename WriteRecord>
void writeTable(JsonWriter& json, const char* countKey, const char* tableKey,
                const std::vector<Record>& records, std::size_t first, WriteRecord writeRecord)
{
    if (countKey) {
        json.key(countKey);
        json.integer(static_cast<std::int64_t>(records.size() - first));
    }
    json.key(tableKey);
    json.beginArray();
    for (std::size_t i = first; i < records.size(); ++i)
        writeRecord(json, records[i]);
    json.endArray();
}

} // namespace

void writeProjectJson(std::ostream& out, const ProjectFile& file)
{
    JsonWriter json(out);
    json.beginObject();
    json.key("Magic");
    json.string(projectFormat::magic);
    json.key("Version");
    json.real(file.Version);
    json.key("ImageResolution");
    json.real(file.ImageResolution);
    json.key("Magnification");
    json.real(file.Magnification);
    json.key("ImagePath");
    json.string(file.ImagePath);
    json.key("SetID");
    json.string(file.SetID);
    json.key("PointsFilePath");
    json.string(file.PointsFilePath);
    json.key("ChromosomeNumber");
    json.integer(file.ChromosomeNumber);
    writeTable(json, nullptr, "Chromosomes", file.Chromosomes, 1, writeChromosome);
    writeTable(json, "TraceEventCount", "TraceEvents", file.TraceEvents, 1, writeTraceEvent);
    writeTable(json, "MarkCount", "Marks", file.Marks, 1, writeMark);
    writeTable(json, "TextNoteCount", "TextNotes", file.TextNotes, 0, writeTextNote);
    json.key("Comments");
    json.beginObject();
    json.key("kind");
    json.string(commentsKindName(file.Comments.kind));
    json.key("size");
    json.integer(static_cast<std::int64_t>(file.Comments.bytes.size()));
    json.endObject();
    json.endObject();
    json.finish();
}

std::string pointsListJson(const PointsListFile& file)
{
    JsonWriter json;
    json.beginObject();
    json.key("Magic");
    json.string(pointsListFormat::magic);
    json.key("Version");
    json.real(pointsListFormat::version);
    writeTable(json, "PointTypeCount", "PointTypes", file.PointTypes, 0, writePointType);
    writeTable(json, "ReportFormatCount", "ReportFormats", file.ReportFormats, 0, writeReportFormat);
    json.endObject();
    return json.take();
}

} // namespace kg
