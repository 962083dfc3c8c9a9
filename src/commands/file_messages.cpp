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

Message notABitmapMessage()
{
    return programMessage("Sorry, this is not a valid Windows bitmap file.", MessageIcon::Critical);
}

Message refusedBitmapMessage(const BitmapRefused& refusal)
{
    switch (refusal.reason()) {
    case BitmapRefused::Reason::CutShort:
        return programMessage("This bitmap file is incomplete: it ends before its picture does.\n"
                              "It cannot be opened.",
                              MessageIcon::Critical);
    case BitmapRefused::Reason::TooLarge:
        return programMessage("This bitmap is too large to open (" + std::to_string(refusal.width()) + " x " +
                                  std::to_string(refusal.height()) +
                                  " pixels).\nThe largest bitmap Karyographer opens has " +
                                  std::to_string(maxBitmapPixels) + " pixels (16384 x 16384).",
                              MessageIcon::Critical);
    case BitmapRefused::Reason::Undecodable:
        break;
    }
    return notABitmapMessage();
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
