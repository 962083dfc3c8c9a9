#include "commands/file_messages.h"

#include <string>

namespace kg {

Message problemsOpeningFileMessage()
{
    return Message{"Problems opening file",
                   "Problems were encountered while attempting\n"
                   "to open this file.  It has either been corrupted\n"
                   "or it is not a Karyographer project.  This file\n"
                   "cannot be opened.",
                   MessageIcon::Critical, MessageButtons::Ok};
}

Message invalidPointsFileMessage()
{
    return Message{"Invalid File Format",
                   "This file is not a Karyographer points\nlist, or it has become corrupted.",
                   MessageIcon::Critical, MessageButtons::Ok};
}

namespace {
std::string kindCaption(ImageFileKind kind)
{
    switch (kind) {
    case ImageFileKind::Tiff:
        return "TIFF";
    case ImageFileKind::Png:
        return "PNG";
    case ImageFileKind::Jpeg:
        return "JPEG";
    case ImageFileKind::Bitmap:
    case ImageFileKind::Unknown:
        break;
    }
    return "image";
}
} // namespace

Message notABitmapMessage()
{
    return programMessage("Sorry, this is not a valid Windows bitmap file.", MessageIcon::Critical);
}

Message notAnImageMessage()
{
    return programMessage("Sorry, this is not an image file Karyographer can open.\n"
                          "It opens Windows bitmap, TIFF, PNG and JPEG files.",
                          MessageIcon::Critical);
}

Message refusedImageMessage(const ImageRefused& refusal)
{
    const bool bitmap = refusal.kind() == ImageFileKind::Bitmap;
    const std::string kind = bitmap ? "bitmap" : "image";
    switch (refusal.reason()) {
    case ImageRefused::Reason::CutShort:
        return programMessage("This " + kind +
                                  " file is incomplete: it ends before its picture does.\n"
                                  "It cannot be opened.",
                              MessageIcon::Critical);
    case ImageRefused::Reason::TooLarge:
        return programMessage("This " + kind + " is too large to open (" + std::to_string(refusal.width()) +
                                  " x " + std::to_string(refusal.height()) + " pixels).\nThe largest image " +
                                  "Karyographer opens has " + std::to_string(maxImagePixels) +
                                  " pixels (16384 x 16384).",
                              MessageIcon::Critical);
    case ImageRefused::Reason::Damaged:
        return programMessage("This " + kindCaption(refusal.kind()) +
                                  " file is damaged: part of its picture data is missing or corrupt.\n"
                                  "It cannot be opened.",
                              MessageIcon::Critical);
    case ImageRefused::Reason::TooCostly:
        return programMessage("This " + kindCaption(refusal.kind()) + " file (" +
                                  std::to_string(refusal.width()) + " x " + std::to_string(refusal.height()) +
                                  " pixels) is stored in a way that needs " +
                                  std::to_string(refusal.decodingBytes() >> 20) +
                                  " MB to read;\nKaryographer reads no image with more than " +
                                  std::to_string(decodingMemoryLimit >> 20) +
                                  " MB. Saved at 8 bits per colour, in strips of\na few rows each, "
                                  "it can be opened.",
                              MessageIcon::Critical);
    case ImageRefused::Reason::Undecodable:
        break;
    }
    if (bitmap)
        return notABitmapMessage();
    if (refusal.kind() == ImageFileKind::Unknown)
        return notAnImageMessage();
    return programMessage("Sorry, this " + kindCaption(refusal.kind()) +
                              " file cannot be read: it is damaged or cut short,\n"
                              "or stores its picture in a way Karyographer does not know.",
                          MessageIcon::Critical);
}

Message oldProjectFormatMessage()
{
    return Message{"Old Project File Format",
                   "This project was created with a previous version\n"
                   "of Karyographer.  It will be saved as a newer format, \n"
                   "and cannot be opened with the older version.",
                   MessageIcon::Information, MessageButtons::Ok};
}

} // namespace kg
