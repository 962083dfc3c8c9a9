#include "storage/points_list_file.h"

#include "model/number_text.h"
#include "storage/file_text.h"
#include "storage/storage_errors.h"
#include "storage/windows1252.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>

namespace kg {

namespace {

constexpr std::string_view trueItem = "#TRUE#";
constexpr std::string_view falseItem = "#FALSE#";
constexpr std::string_view lineEnd = "\r\n";

// The items of the file, one to a line.
class ItemReader {
public:
    explicit ItemReader(std::string_view bytes) : m_bytes(bytes) {}

    std::string text()
    {
        const std::string_view item = line();
        if (item.size() < 2 || item.front() != '"' || item.back() != '"')
            fail("a text item is not quoted");
        const std::string_view inside = item.substr(1, item.size() - 2);
        if (inside.find('"') != std::string_view::npos)
            fail("a text item holds a quote");
        return fromWindows1252(inside);
    }

    std::int64_t integer(std::int64_t lowest, std::int64_t highest)
    {
        const std::string_view item = line();
        std::int64_t value = 0;
        const auto [end, error] = std::from_chars(item.data(), item.data() + item.size(), value);
        if (error != std::errc() || end != item.data() + item.size() || value < lowest || value > highest)
            fail("an integer item is not a number in range");
        return value;
    }

    float number()
    {
        const std::string_view item = line();
        float value = 0;
        const auto [end, error] = std::from_chars(item.data(), item.data() + item.size(), value);
        if (error != std::errc() || end != item.data() + item.size())
            fail("a number item is not a number");
        return value;
    }

    bool boolean()
    {
        const std::string_view item = line();
        if (item != trueItem && item != falseItem)
            fail("a flag item is neither #TRUE# nor #FALSE#");
        return item == trueItem;
    }

private:
    // Lines end in CR LF as written; a bare LF, as left by tools that convert line
    // ends, is accepted too, and so is a last line without its end, as editors leave
    // it. A file that ends before an item was cut short.
    std::string_view line()
    {
        m_itemStart = m_position;
        if (m_position >= m_bytes.size())
            fail("the file ends before an item");
        const std::size_t found = m_bytes.find('\n', m_position);
        const std::size_t end = found == std::string_view::npos ? m_bytes.size() : found;
        std::string_view item = m_bytes.substr(m_position, end - m_position);
        m_position = std::min(end + 1, m_bytes.size());
        if (item.ends_with('\r'))
            item.remove_suffix(1);
        // No item the writer writes holds a carriage return.
        if (item.find('\r') != std::string_view::npos)
            fail("an item holds a carriage return");
        return item;
    }

public:
    // Stops reading at the start of the item last read.
    [[noreturn]] void fail(const std::string& reason) const { throw FormatError(reason, m_itemStart); }

private:
    std::string_view m_bytes;
    std::size_t m_position = 0;
    std::size_t m_itemStart = 0;
};

template <typename T> T limitedInteger(ItemReader& items)
{
    return static_cast<T>(items.integer(std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
}

class ItemWriter {
public:
    void text(const std::string& utf8, const std::string& subject)
    {
        line("\"" + storableText(utf8, pointsListFormat::unstorable, subject, "points-list file") + "\"");
    }
    void integer(std::int64_t value) { line(std::to_string(value)); }
    void boolean(bool value) { line(value ? trueItem : falseItem); }
    void line(std::string_view item)
    {
        m_bytes.append(item);
        m_bytes.append(lineEnd);
    }
    std::string take() { return std::move(m_bytes); }

private:
    std::string m_bytes;
};

std::string numbered(const std::string& what, std::size_t number)
{
    return what + signedText(static_cast<long long>(number));
}

} // namespace

PointsListFile decodePointsList(std::string_view bytes)
{
    ItemReader items(bytes);
    if (items.text() != pointsListFormat::magic)
        items.fail("the file does not start with the points-list magic");
    if (items.number() != pointsListFormat::version)
        items.fail("unknown version");

    PointsListFile file;
    const auto typeCount = items.integer(0, limits::maxPointTypes);
    for (std::int64_t t = 0; t < typeCount; ++t) {
        PointType type;
        type.IsSegment = items.boolean();
        type.Neighboring = items.boolean();
        type.Name = items.text();
        type.EndName = items.text();
        type.CustomColor = items.boolean();
        type.Color = static_cast<Color>(limitedInteger<std::int32_t>(items));
        file.PointTypes.push_back(std::move(type));
    }

    const auto formatCount = items.integer(0, limits::maxReportFormats);
    for (std::int64_t f = 0; f < formatCount; ++f) {
        ReportFormat format;
        format.Name = items.text();
        format.GeneralSelection = limitedInteger<std::uint8_t>(items);
        format.HetEuSelection = limitedInteger<std::uint8_t>(items);
        for (int t = 1; t <= limits::maxPointTypes; ++t)
            format.TypeSelection[static_cast<std::size_t>(t)] = limitedInteger<std::int16_t>(items);
        file.ReportFormats.push_back(std::move(format));
    }
    return file;
}

void applyPointTypes(const std::vector<PointType>& types, MeasuringSet& set)
{
    set.PointTypeCount = static_cast<int>(types.size());
    for (std::size_t t = 0; t < types.size(); ++t)
        set.pointType(static_cast<int>(t) + 1) = types[t];
}

std::string resavedPointsList(std::string_view bytes)
{
    const PointsListFile file = decodePointsList(bytes);
    MeasuringSet set;
    applyPointTypes(file.PointTypes, set);
    return encodePointsList(set, file.ReportFormats);
}

std::string encodePointsList(const MeasuringSet& set, std::span<const ReportFormat> formats)
{
    if (set.PointTypeCount < 0 || set.PointTypeCount > limits::maxPointTypes)
        throw SaveRefusedError("The points list cannot be saved: its type count (" +
                               std::to_string(set.PointTypeCount) + ") is out of range.");
    if (formats.size() > static_cast<std::size_t>(limits::maxReportFormats))
        throw SaveRefusedError("The points list cannot be saved: it has more than" +
                               signedText(limits::maxReportFormats) + " report formats.");

    ItemWriter items;
    items.line("\"" + std::string(pointsListFormat::magic) + "\"");
    items.line(roundTripText(pointsListFormat::version));
    items.integer(set.PointTypeCount);
    for (int t = 1; t <= set.PointTypeCount; ++t) {
        const PointType& type = set.pointType(t);
        items.boolean(type.IsSegment);
        items.boolean(type.Neighboring);
        items.text(type.Name, numbered("The name of point type", static_cast<std::size_t>(t)));
        items.text(type.EndName, numbered("The end name of point type", static_cast<std::size_t>(t)));
        items.boolean(type.CustomColor);
        items.integer(static_cast<std::int32_t>(type.Color));
    }

    items.integer(static_cast<std::int64_t>(formats.size()));
    for (std::size_t f = 0; f < formats.size(); ++f) {
        const ReportFormat& format = formats[f];
        items.text(format.Name, numbered("The name of report format", f + 1));
        items.integer(format.GeneralSelection);
        items.integer(format.HetEuSelection);
        for (int t = 1; t <= limits::maxPointTypes; ++t)
            items.integer(format.TypeSelection[static_cast<std::size_t>(t)]);
    }
    return items.take();
}

} // namespace kg
