#include "storage/groups_file.h"

#include "platform/app_error.h"
#include "storage/file_bytes.h"
#include "storage/save_file.h"
#include "storage/storage_errors.h"

#include <QFile>
#include <QFileInfo>

#include <charconv>
#include <cstdio>
#include <map>

namespace kg {

namespace {

constexpr std::string_view measuredTag = "#measured";

std::string lineText(std::size_t line)
{
    return "line " + std::to_string(line);
}

// A token as the message may show it: printable ASCII only, and not too long.
std::string shown(std::string_view token)
{
    for (const char c : token)
        if (c < 0x20 || c > 0x7E)
            return {};
    return token.size() > 20 ? std::string(token.substr(0, 20)) + "..." : std::string(token);
}

std::string notANumber(std::size_t line, std::string_view token)
{
    const std::string text = shown(token);
    if (text.empty())
        return lineText(line) + " holds something other than chromosome numbers";
    return lineText(line) + ": \"" + text + "\" is not a chromosome number";
}

std::optional<int> chromosomeNumber(std::string_view token)
{
    int value = 0;
    const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
    if (error != std::errc() || end != token.data() + token.size() || value < 1 ||
        value > limits::maxChromosomes || token.front() == '+')
        return std::nullopt;
    return value;
}

std::vector<std::string_view> tokens(std::string_view line)
{
    std::vector<std::string_view> parts;
    std::size_t at = 0;
    while (at < line.size()) {
        const std::size_t start = line.find_first_not_of(" \t,", at);
        if (start == std::string_view::npos)
            break;
        std::size_t end = line.find_first_of(" \t,", start);
        if (end == std::string_view::npos)
            end = line.size();
        parts.push_back(line.substr(start, end - start));
        at = end;
    }
    return parts;
}

// "12:8a0c3f12" entries; false for anything else.
bool readFingerprints(std::string_view rest, std::map<int, std::uint32_t>& fingerprints)
{
    for (const std::string_view entry : tokens(rest)) {
        const std::size_t colon = entry.find(':');
        if (colon == std::string_view::npos || colon + 1 == entry.size() || entry.size() - colon - 1 > 8)
            return false;
        const std::optional<int> number = chromosomeNumber(entry.substr(0, colon));
        std::uint32_t fingerprint = 0;
        const char* first = entry.data() + colon + 1;
        const char* last = entry.data() + entry.size();
        const auto [end, error] = std::from_chars(first, last, fingerprint, 16);
        if (!number || error != std::errc() || end != last ||
            !fingerprints.emplace(*number, fingerprint).second)
            return false;
    }
    return true;
}

} // namespace

std::string groupsFilePath(const std::string& projectPath)
{
    return projectPath + ".groups";
}

GroupsFileContent decodeGroupsFile(std::string_view text)
{
    GroupsFileContent content;
    if (text.size() > largestGroupsFile) {
        content.problem = "the file is larger than a groups file can be";
        return content;
    }
    if (text.starts_with("\xEF\xBB\xBF")) // a byte-order mark from an editor
        text.remove_prefix(3);
    std::map<int, std::size_t> lineOf;
    bool measured = false;
    std::size_t lineNumber = 0;
    while (!text.empty()) {
        ++lineNumber;
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (line.starts_with(measuredTag) &&
            (line.size() == measuredTag.size() || line[measuredTag.size()] == ' ')) {
            if (measured ||
                !readFingerprints(line.substr(measuredTag.size()), content.pairing.fingerprints)) {
                content.problem = lineText(lineNumber) + ": the #measured line cannot be read";
                return content;
            }
            measured = true;
            continue;
        }
        if (line.starts_with('#'))
            continue;
        std::vector<int> group;
        for (const std::string_view token : tokens(line)) {
            const std::optional<int> number = chromosomeNumber(token);
            if (!number) {
                content.problem = notANumber(lineNumber, token);
                return content;
            }
            if (const auto [earlier, fresh] = lineOf.emplace(*number, lineNumber); !fresh) {
                content.problem =
                    "chromosome " + std::to_string(*number) + " is on " +
                    (earlier->second == lineNumber
                         ? lineText(lineNumber) + " twice"
                         : "lines " + std::to_string(earlier->second) + " and " + std::to_string(lineNumber));
                return content;
            }
            group.push_back(*number);
        }
        if (!group.empty())
            content.pairing.groups.push_back(std::move(group));
    }
    if (content.pairing.groups.empty())
        content.problem = "the file holds no groups";
    return content;
}

std::string encodeGroupsFile(const SavedPairing& pairing)
{
    std::string text = "# Homologue groups of the project beside this file: one group a line, its\n"
                       "# chromosome numbers separated by blanks or commas. Lines starting with # are\n"
                       "# comments. The #measured line lets the program notice a chromosome measured\n"
                       "# anew; without it that goes unnoticed.\n";
    text += measuredTag;
    for (const auto& [number, fingerprint] : pairing.fingerprints) {
        char hex[9];
        std::snprintf(hex, sizeof hex, "%08x", static_cast<unsigned>(fingerprint));
        text += " " + std::to_string(number) + ":" + hex;
    }
    text += '\n';
    for (const std::vector<int>& group : pairing.groups) {
        std::string line;
        for (const int number : group)
            line += (line.empty() ? "" : " ") + std::to_string(number);
        text += line + '\n';
    }
    return text;
}

std::optional<GroupsFileContent> readGroupsFile(const std::string& path)
{
    GroupsFileContent content;
    try {
        return decodeGroupsFile(readOwnFile(path, {}, largestGroupsFile));
    } catch (const FileNotFoundError&) {
        return std::nullopt;
    } catch (const FormatError& error) {
        content.problem = "the file is " + error.reason();
    } catch (const AppError& error) {
        content.problem = error.what();
    }
    return content;
}

std::optional<GroupsFileContent> readGroupsFileFor(const std::string& path, const MeasuringSet& set)
{
    std::optional<GroupsFileContent> content = readGroupsFile(path);
    if (content && content->problem.empty())
        content->problem = pairingMismatch(set, content->pairing);
    return content;
}

void saveGroupsFile(const std::string& path, const SavedPairing& pairing)
{
    saveFile(path, encodeGroupsFile(pairing));
}

std::string setAsideGroupsFile(const std::string& path)
{
    for (int attempt = 1; attempt < 1000; ++attempt) {
        const std::string name = path + ".unfit" + (attempt == 1 ? "" : "-" + std::to_string(attempt));
        if (QFileInfo::exists(QString::fromStdString(name)))
            continue;
        if (!QFile::rename(QString::fromStdString(path), QString::fromStdString(name)))
            throw FileAccessError("Could not set " + path + " aside as " + name);
        return name;
    }
    throw FileAccessError("Could not find a free name to set " + path + " aside");
}

void removeGroupsFile(const std::string& path)
{
    const QString name = QString::fromStdString(path);
    if (QFileInfo::exists(name) && !QFile::remove(name))
        throw FileAccessError("Could not remove " + path);
}

} // namespace kg
