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
    return succeeded;
}

const SubcommandRegistration registration{{"check-bitmap", "FILE",
                                           "Print what the bitmap header check decides: whether FILE is\n"
                                           "a Windows bitmap, and its resolution in pixels per\n"
                                           "centimetre (null when its header gives none).",
                                           1, checkBitmap}};

} // namespace

} // namespace kg::tool
