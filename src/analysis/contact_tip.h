#pragma once

#include "analysis/object_signal.h"
#include "analysis/polyline.h"

namespace kg {

// Shares of the chromosome's width.
struct ContactTipParameters {
    // The stretch before the cut-back end whose median signal is the chromosome's own level.
    double levelStretch = 1.0;
    // How far on past the tip found against the other's signal the overlap is looked for.
    double beyond = 0.6;
    // The overlap is at least this share of the own level denser than the chromosome alone.
    double excess = 0.25;
    // How long the overlap runs along the course at most.
    double overlapSpan = 0.6;
    // The far edge lies at most this far short of the tip found against the other's signal.
    double shortOf = 0.45;
    // The tip lies where the signal has fallen from the overlap's density by this share of the
    // chromosome's own level.
    double fall = 0.35;
    // The signal is averaged over this stretch along the way, against noise and bands.
    double smoothing = 0.1;
};

// Where two chromosomes touch tip to tip, their caps overlap and the stains add up there: beyond
// the overlap's far edge along this chromosome's course lies only the other (or nothing), so its
// tip is where the signal has fallen from the overlap's density by a share of its own level. `toTip`
// runs from the free end to the tip found against the other's signal and passes `cut`, the end as
// cut back from the contact; `signal` shows both chromosomes. The piece from the free end to that
// tip, continued straight past the end of `toTip` where it lies beyond; where no overlap denser
// than the chromosome alone shows, `toTip` continued by `overlap` widths, how much rounded tips
// overlap.
Polyline toContactTip(const Polyline& toTip, PointF cut, const ObjectSignal& signal, double width,
                      double overlap, const ContactTipParameters& parameters = {});

} // namespace kg
