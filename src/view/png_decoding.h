#pragma once

#include <QIODevice>
#include <QImage>
#include <string>

namespace kg {

// A PNG file decoded row by row straight into the format the program holds it in, so that
// no wider copy of the picture is ever made: 8-bit indexed for a palette or grey of fewer
// than 8 bits, 8- or 16-bit grey, 32-bit RGB, or ARGB with alpha; 16-bit colour is scaled
// to 8 bits a row at a time.
struct DecodedPng {
    QImage pixels;
    int storedDepth = 0; // bits per pixel as the file stores them, as LoadedImage tells them
};

// Reads the PNG file on `device` (named `path` in what it throws). Throws ImageRefused:
// CutShort when the file ends inside it, Damaged when its picture data is corrupt, TooLarge
// as checkImageExtent, Undecodable for a header that libpng does not take. libpng's
// warnings, which concern what lies beside the picture (profiles, texts), are not shown.
DecodedPng readPng(QIODevice& device, const std::string& path);

} // namespace kg
