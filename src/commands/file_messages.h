#pragma once

#include "platform/dialogs.h"
#include "view/bitmap_loading.h"

namespace kg {

// What the user is told about a file the program cannot take. The readers say why in
// their own words; the user sees one message per kind of file.

// "Problems opening file": every format error of a project file.
Message problemsOpeningFileMessage();

// "Invalid File Format": every format error of a points-list file.
Message invalidPointsFileMessage();

// A file chosen as a project's image that is not a Windows bitmap.
Message notABitmapMessage();

// A bitmap that passed the header check but that the program does not take.
Message refusedBitmapMessage(const BitmapRefused& refusal);

// The notice shown before an old project file is read.
Message oldProjectFormatMessage();

} // namespace kg
