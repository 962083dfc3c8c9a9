#pragma once

#include "model/karyotype.h"
#include "model/measuring_set.h"
#include "view/display_levels.h"

#include <QImage>
#include <optional>
#include <string>
#include <vector>

namespace kg {

// One chromosome of the karyogram, straightened, as the user sees the image.
struct KaryogramStrip {
    int chromosome = 0;
    QImage picture; // 32-bit RGB, one pixel an image pixel
    int axisTop = 0;
    int axisRows = 0;
    // Rows from the top; absent for a chromosome without a centromere, which keeps the
    // direction it was traced in.
    std::optional<double> centromereRow;
};

// A group of homologues, numbered in rank order, with its centromere class ("m", "sm", ...).
struct KaryogramGroup {
    int number = 0;
    std::string centromereClass;
    std::vector<KaryogramStrip> strips;
};

struct Karyogram {
    std::vector<KaryogramGroup> groups;
    // The finished chromosomes no group holds: those without a centromere.
    std::vector<KaryogramStrip> unplaced;
    std::string caption; // the karyotype formula
    int stripWidth = 0;
    int maskThreshold = 0; // what "Mask background" parts at, whether or not it is on
    double pixelsPerMicrometre = 0;
};

// What the user chooses; an absent value is measured from the image.
struct KaryogramSettings {
    std::optional<int> stripWidth;
    bool maskBackground = false;
    std::optional<int> maskThreshold; // grey level 0 to 255 as the screen shows the image
};

// The cell's groups (in rank order, each with its chromosomes as `cell` holds them) cut out of
// `image` along their traces and shown through `display`. Throws KaryotypeError when the set
// cannot convert to micrometres.
Karyogram makeKaryogram(const QImage& image, const DisplayLookup& display, const MeasuringSet& set,
                        const CellKaryotype& cell, const KaryogramSettings& settings);

} // namespace kg
