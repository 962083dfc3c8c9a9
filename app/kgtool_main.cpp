#include "bitmap_header.h"
#include "file_bytes.h"
#include "file_json.h"
#include "json_writer.h"
#include "points_list_file.h"
#include "project_file.h"
#include "project_texts.h"
#include "save_file.h"
#include "storage_errors.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace kg {
namespace {

constexpr int usageError = 1;
constexpr int refused = 2;

constexpr const char* helpText =
    R"(Usage: kgtool COMMAND ARGUMENTS...

Commands:
  info FILE.kgx        Print the project file as JSON: every field of its header,
                       every chromosome record, point record, mark and text
                       annotation, and the kind and size of its comments block.
  points FILE.pnt      Print the points-list file as JSON: its point and segment
                       types and its report formats.
  resave IN OUT        Read IN with the program's reader and write it to OUT with
                       its writer. A name ending in .pnt is a points list, any
                       other a project file.
  check-bitmap FILE    Print what the bitmap header check decides: whether FILE is
                       a Windows bitmap, and its resolution in pixels per
                       centimetre (null when its header gives none).
  --help               Print this text.

Floats are printed so that they read back as the same 32-bit value. A file that
is refused prints the program's message, its title and then its lines, on
standard error, and kgtool exits with status 2; other failures exit with status
2 too. Wrong arguments exit with status 1.
)";

void printMessage(const Message& message)
{
    std::cerr << message.title << '\n' << message.text << '\n';
}

bool isPointsList(const std::string& path)
{
    std::string extension = std::filesystem::path(path).extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".pnt";
}

// Comments are our own rich text, so they are always available here.
void info(const std::string& path)
{
    std::cout << projectJson(decodeProject(readFileBytes(path), true));
}

void points(const std::string& path)
{
    std::cout << pointsListJson(decodePointsList(readFileBytes(path)));
}

void resave(const std::string& in, const std::string& out)
{
    const std::string bytes = readFileBytes(in);
    if (isPointsList(in)) {
        saveFile(out, resavedPointsList(bytes));
        return;
    }
    if (projectVersionOf(bytes) == ProjectVersion::Old)
        printMessage(oldProjectFormatMessage());
    saveFile(out, resavedProject(bytes));
}

int checkBitmap(const std::string& path)
{
    if (!std::filesystem::is_regular_file(path))
        throw FileNotFoundError(path);
    const std::optional<BitmapHeader> header = readBitmapHeader(path);
    if (!header)
        throw FileAccessError("cannot read " + path);
    const BitmapHeaderVerdict verdict = inspectBitmapHeader(*header);
    JsonWriter json;
    json.beginObject();
    json.key("valid");
    json.boolean(verdict.isBitmap);
    json.key("resolution");
    if (verdict.resolution)
        json.real(*verdict.resolution);
    else
        json.null();
    json.endObject();
    std::cout << json.take();
    if (!verdict.isBitmap) {
        printMessage(notABitmapMessage());
        return refused;
    }
    return 0;
}

int usage()
{
    std::cerr << helpText;
    return usageError;
}

int run(const std::vector<std::string>& args)
{
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h" || args[0] == "help")) {
        std::cout << helpText;
        return 0;
    }
    if (args.size() == 2 && args[0] == "info")
        info(args[1]);
    else if (args.size() == 2 && args[0] == "points")
        points(args[1]);
    else if (args.size() == 3 && args[0] == "resave")
        resave(args[1], args[2]);
    else if (args.size() == 2 && args[0] == "check-bitmap")
        return checkBitmap(args[1]);
    else
        return usage();
    return 0;
}

} // namespace
} // namespace kg

int main(int argc, char** argv)
{
    try {
        return kg::run(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const kg::FormatError& error) {
        kg::printMessage(error.message());
    } catch (const std::exception& error) {
        std::cerr << "kgtool: " << error.what() << '\n';
    }
    return kg::refused;
}
