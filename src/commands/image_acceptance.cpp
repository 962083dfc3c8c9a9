#include "commands/image_acceptance.h"

#include "commands/check_bitmap_header.h"
#include "commands/file_messages.h"
#include "view/bitmap_header.h"

namespace kg {

namespace {

// The other kinds carry no bitmap header, so they skip its check.
bool decodedWithoutHeaderCheck(const std::string& path)
{
    const std::optional<BitmapHeader> header = readBitmapHeader(path);
    if (!header)
        return false;
    const ImageFileKind kind = imageFileKindOf(
        std::string_view(reinterpret_cast<const char*>(header->bytes.data()), header->length));
    return kind == ImageFileKind::Tiff || kind == ImageFileKind::Png || kind == ImageFileKind::Jpeg;
}

} // namespace

std::string imageFileFilter()
{
    return "Images (*.bmp;*.tif;*.tiff;*.png;*.jpg;*.jpeg)|*.bmp;*.tif;*.tiff;*.png;*.jpg;*.jpeg|"
           "Windows Bitmap (*.bmp)|*.bmp|TIFF Image (*.tif;*.tiff)|*.tif;*.tiff|PNG Image (*.png)|*.png|"
           "JPEG Image (*.jpg;*.jpeg)|*.jpg;*.jpeg";
}

std::optional<LoadedImage> decodeProjectImage(Services& services, const std::string& path)
{
    try {
        return readImage(path);
    } catch (const ImageRefused& refusal) {
        services.prompts.dialogs.message(refusedImageMessage(refusal));
    }
    return std::nullopt;
}

std::optional<LoadedImage> acceptedImage(Document& doc, Services& services, const std::string& path)
{
    const BitmapHeader previousHeader = doc.view.BitmapHeader;
    const float previousResolution = doc.set.ImageResolution;
    bool accepted = true;
    const bool otherKind = decodedWithoutHeaderCheck(path);
    if (!otherKind)
        checkBitmapHeader(path, doc.view, accepted, doc.set.ImageResolution, services.prompts.dialogs);
    std::optional<LoadedImage> image = accepted ? decodeProjectImage(services, path) : std::nullopt;
    if (!image) {
        doc.view.BitmapHeader = previousHeader;
        doc.set.ImageResolution = previousResolution;
        return std::nullopt;
    }
    const std::optional<double> stated = oneResolutionOf(*image);
    if (otherKind && stated)
        doc.set.ImageResolution = static_cast<float>(*stated);
    doc.project.ResolutionOrigin = stated ? ResolutionSource::ImageFile : ResolutionSource::LastProject;
    return image;
}

void notePages(Services& services, const LoadedImage& image)
{
    if (image.pageCount > 1)
        services.window.showNote("This TIFF file has " + std::to_string(image.pageCount) +
                                 " pages; Karyographer shows and measures the first.");
}

} // namespace kg
