#include "kgtool/subcommand.h"
#include "kgtool/tool_output.h"

#include "commands/file_messages.h"
#include "storage/json_writer.h"
#include "view/image_loading.h"

#include <iostream>

namespace kg::tool {

namespace {

int checkImage(const std::vector<std::string>& arguments)
{
    const std::string& path = arguments[0];
    LoadedImage image;
    try {
        image = readImage(path);
    } catch (const ImageRefused& refusal) {
        printMessage(refusedImageMessage(refusal));
        return refused;
    }
    JsonWriter json;
    json.beginObject();
    json.key("format");
    json.string(std::string(imageFileKindName(image.kind)));
    json.key("width");
    json.integer(image.pixels.width());
    json.key("height");
    json.integer(image.pixels.height());
    json.key("depth");
    json.integer(image.storedDepth);
    json.key("resolution");
    // One value when both axes agree, as the program then takes it.
    if (const std::optional<double> stated = oneResolutionOf(image))
        json.real(static_cast<float>(*stated));
    else
        json.null();
    json.endObject();
    std::cout << json.take();
    return succeeded;
}

const SubcommandRegistration registration{{"check-image", "FILE",
                                           "Read FILE as New Project does (a Windows bitmap, TIFF,\n"
                                           "PNG or JPEG file) and print its format, size, bits per\n"
                                           "pixel and resolution in pixels per centimetre (null when\n"
                                           "the file gives none, or different ones across and down).\n"
                                           "A file the program refuses exits 2 with its message.",
                                           1, checkImage}};

} // namespace

} // namespace kg::tool
