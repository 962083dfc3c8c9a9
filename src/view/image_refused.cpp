#include "view/image_refused.h"

#include "view/zoom.h"

namespace kg {

void checkImageExtent(std::int64_t width, std::int64_t height, ImageFileKind kind, const std::string& path)
{
    if (width > maxPictureExtent || height > maxPictureExtent ||
        (width > 0 && height > maxImagePixels / width))
        throw ImageRefused(ImageRefused::Reason::TooLarge, kind, path, width, height);
}

} // namespace kg
