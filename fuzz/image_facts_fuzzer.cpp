#include "view/image_file_facts.h"

#include <cmath>
#include <cstdint>
#include <string_view>

// Any input is answered: a stated resolution is positive and finite on both axes, only a
// JPEG or TIFF file can be incomplete, only a TIFF file has a page layout, one with no more
// rows to a strip than the page has, and only an unknown kind goes without a name.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const kg::ImageFileKind kind = kg::imageFileKindOf(bytes);
    if (kg::imageFileKindName(kind).empty() != (kind == kg::ImageFileKind::Unknown))
        __builtin_trap();
    if (const auto resolution = kg::fileResolutionOf(bytes))
        if (!(resolution->horizontal > 0 && resolution->vertical > 0 &&
              std::isfinite(resolution->horizontal) && std::isfinite(resolution->vertical)))
            __builtin_trap();
    if (!kg::imageDataComplete(bytes) && kind != kg::ImageFileKind::Jpeg && kind != kg::ImageFileKind::Tiff)
        __builtin_trap();
    if (const auto layout = kg::tiffPageLayoutOf(bytes))
        if (kind != kg::ImageFileKind::Tiff || layout->rowsPerStrip > layout->height)
            __builtin_trap();
    return 0;
}
