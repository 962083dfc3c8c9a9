#include "kgtool/subcommand.h"
#include "kgtool/tool_output.h"

#include "commands/file_messages.h"
#include "platform/app_error.h"
#include "storage/json_writer.h"
#include "view/bitmap_header.h"

#include <filesystem>
#include <iostream>

namespace kg::tool {

namespace {

int checkBitmap(const std::vector<std::string>& arguments)
{
    const std::string& path = arguments[0];
    const std::filesystem::file_status status = std::filesystem::status(path);
    if (!std::filesystem::exists(status) || std::filesystem::is_directory(status))
        throw FileNotFoundError(path);
    // A pipe is not opened: that would wait for a writer.
    const std::optional<BitmapHeader> header =
        std::filesystem::is_fifo(status) ? std::nullopt : readBitmapHeader(path);
    // The program takes a file whose header it cannot read as a bitmap without a resolution.
    const BitmapHeaderVerdict verdict = header ? inspectBitmapHeader(*header) : BitmapHeaderVerdict{true, {}};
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
    if (!header)
        std::cerr << "kgtool: could not read " << path
                  << ", and the header check passes a file it cannot read\n";
    if (!verdict.isBitmap) {
        printMessage(notABitmapMessage());
        return refused;
    }
    return succeeded;
}

const SubcommandRegistration registration{{"check-bitmap", "FILE",
                                           "Print what the bitmap header check decides: whether FILE is\n"
                                           "a Windows bitmap, and its resolution in pixels per\n"
                                           "centimetre (null when its header gives none). A file\n"
                                           "that cannot be read passes, as in the program.",
                                           1, checkBitmap}};

} // namespace

} // namespace kg::tool
