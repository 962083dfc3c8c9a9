#pragma once

#include <string>

namespace kg {

class RecordedPicture;

// The idiogram window's picture written as its file name's extension says: .svg and .pdf as the
// same shapes in vector form, a pixel standing for 1/96 inch; .png and .tif as the picture is;
// anything else as a Windows bitmap. Throws FileAccessError; a failed write keeps the old file.
void writeIdiogramPicture(const std::string& path, const RecordedPicture& picture);

} // namespace kg
