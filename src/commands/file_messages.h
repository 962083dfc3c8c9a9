#pragma once

#include "platform/dialogs.h"
#include "view/image_loading.h"

namespace kg {

// What the user is told about a file the program cannot take. The readers say why in
// their own words; the user sees one message per kind of file.

// "Problems opening file": every format error of a project file.
Message problemsOpeningFileMessage();

// "Invalid File Format": every format error of a points-list file.
Message invalidPointsFileMessage();

// A file that is not a Windows bitmap, where only a bitmap will do.
Message notABitmapMessage();

// A project's image that turns out to be none of the kinds the program opens. (A newly
// chosen one is checked as a bitmap first, and told notABitmapMessage.)
Message notAnImageMessage();

// A bitmap that passed the header check, or an image of another kind, that the program
// does not take.
Message refusedImageMessage(const ImageRefused& refusal);

// The notice shown before an old project file is read.
Message oldProjectFormatMessage();

} // namespace kg
