#include "storage/batch_file.h"

#include "platform/app_error.h"
#include "storage/file_bytes.h"
#include "storage/file_kind.h"
#include "storage/storage_errors.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>

namespace kg {

namespace {

struct Item {
    std::string text;
    int line = 0;
};

std::vector<Item> itemsOf(std::string_view text)
{
    std::vector<Item> items;
    int line = 1;
    std::size_t at = 0;
    while (at < text.size()) {
        while (at < text.size() && (text[at] == ' ' || text[at] == '\t'))
            ++at;
        Item item;
        item.line = line;
        const bool quoted = at < text.size() && text[at] == '"';
        std::size_t end = at;
        if (quoted) {
            const std::size_t close = text.find('"', at + 1);
            end = close == std::string_view::npos ? text.size() : close;
            item.text = std::string(text.substr(at + 1, end - at - 1));
            // A quoted text may run over line breaks; later items keep their own lines.
            line += static_cast<int>(std::count(item.text.begin(), item.text.end(), '\n'));
        }
        // The item ends at its separator; after a quoted text the rest is ignored.
        while (end < text.size() && text[end] != ',' && text[end] != '\n')
            ++end;
        if (!quoted) {
            std::string_view raw = text.substr(at, end - at);
            while (!raw.empty() && (raw.back() == ' ' || raw.back() == '\t' || raw.back() == '\r'))
                raw.remove_suffix(1);
            item.text = std::string(raw);
        }
        // A blank line is no item.
        if (quoted || !item.text.empty())
            items.push_back(std::move(item));
        if (end < text.size() && text[end] == '\n')
            ++line;
        at = end + 1;
    }
    return items;
}

std::optional<int> chromosomeNumber(const std::string& text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() ||
        value < std::numeric_limits<std::int16_t>::min() || value > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    return value;
}

} // namespace

BatchFile parseBatchFile(std::string_view text)
{
    BatchFile batch;
    const std::vector<Item> items = itemsOf(text);
    std::size_t at = 0;
    while (at < items.size()) {
        BatchEntry entry;
        entry.project = items[at].text;
        entry.line = items[at].line;
        ++at;
        bool ended = false;
        while (at < items.size()) {
            const Item& item = items[at++];
            const std::optional<int> number = chromosomeNumber(item.text);
            if (!number) {
                batch.problems.push_back({item.line, "\"" + item.text + "\" in the entry of project " +
                                                         entry.project + " is not a chromosome number."});
                continue;
            }
            if (*number == 0) {
                ended = true;
                break;
            }
            entry.chromosomes.push_back(*number);
        }
        if (!ended)
            batch.problems.push_back(
                {entry.line, "The entry of project " + entry.project + " ends without its terminating 0."});
        batch.entries.push_back(std::move(entry));
    }
    return batch;
}

std::string readBatchFile(const std::string& path)
{
    try {
        return readOwnFile(path, "", largestBatchFile);
    } catch (const FormatError&) {
        // A batch file has no magic: only what it is, or its size, can be wrong here.
        const std::string kind = nonRegularFileKind(path);
        throw FileAccessError("The batch file " + path +
                              (kind.empty() ? " is larger than any batch file can be (" +
                                                  std::to_string(largestBatchFile >> 20) + " MB)."
                                            : " is " + kind + ", not a regular file."));
    }
}

std::string BatchProjectPlace::lookedText() const
{
    std::string text;
    for (const std::string& place : looked)
        text += (text.empty() ? "" : " or ") + place;
    return text;
}

BatchProjectPlace findBatchProject(const std::string& project, const std::string& projectsDir,
                                   const std::string& batchPath)
{
    const QString file = QString::fromStdString(project + ".kgx");
    std::vector<QString> folders;
    if (!projectsDir.empty())
        folders.push_back(QString::fromStdString(projectsDir));
    folders.push_back(QFileInfo(QString::fromStdString(batchPath)).absolutePath());
    BatchProjectPlace place;
    for (const QString& folder : folders) {
        const QString path = QDir::toNativeSeparators(QDir(folder).filePath(file));
        if (std::find(place.looked.begin(), place.looked.end(), path.toStdString()) != place.looked.end())
            continue;
        place.looked.push_back(path.toStdString());
        if (QFileInfo(path).isFile()) {
            place.path = path.toStdString();
            return place;
        }
    }
    return place;
}

} // namespace kg
