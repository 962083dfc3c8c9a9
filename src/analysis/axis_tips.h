#pragma once

#include "analysis/object_signal.h"
#include "analysis/polyline.h"

namespace kg {

// Shares of the object's width.
struct TipParameters {
    // Dropped from each end of the medial path: a thinned rounded tip forks and bends away.
    double trim = 0.35;
    // The stretch before each trimmed end whose chord gives the direction the tip lies in.
    double direction = 0.5;
    // The tightest bend an end is continued along, as a radius in widths: the medial line's last
    // stretch turns with the thinned cap's fork and with noise far more than the chromosome does, and
    // continued along so tight a turn the way left the cap through its side, short of the tip.
    double tightestBend = 1.6;
    // How far past a trimmed end its tip is looked for.
    double reach = 1.6;
    // The stretch inside the tip whose strongest signal is the level the tip halves.
    double tipLevel = 0.15;
    // A signal below this share of the strongest on the way lies past the object.
    double faint = 0.2;
    // How far the image's blur spreads the object's outline (pixels, measured on each object; 0 when
    // not known), and how many of those the stretch inside the tip spans at least: a blurred tip
    // rises to its level over a longer way.
    double edgeSpread = 0;
    double spreadLevel = 1.65;
    // The image's noise as a share of the chromosomes' contrast (0 when not known). On a noisy image the
    // tip, looked for from outside in, lands along a single line where a swell of noise first lifts the
    // signal to half its level, beyond the tip more often than before it; so the signal is averaged with
    // lines up to `noisyAcross` pixels to either side: not at all up to `quietNoise`, in full from
    // `fullNoise`.
    double noise = 0;
    double noisyAcross = 2.0;
    double quietNoise = 0.015;
    double fullNoise = 0.03;
    // Whether each way to a tip is moved across to the middle of the tip's rounded cap: not where a tip
    // ends against another chromosome, whose outline would pull the middle over to it. The middle is
    // taken on the section this far inside the tip first found, when that section is at least
    // `fullSection` wide and its middle no further aside than `furthestAside`.
    bool centred = true;
    double centreSection = 0.5;
    double fullSection = 0.7;
    double furthestAside = 0.45;
};

// The smoothed medial axis trimmed at both ends and continued along each end's
// course (its direction, turning as it turns there) to where the signal falls to half its level just inside
// the end: the chromosome's tip, to a fraction of a pixel, and not the medial line's end half a width short
// of it.
Polyline axisToTips(const Polyline& axis, const ObjectSignal& signal, double width,
                    const TipParameters& parameters = {});

} // namespace kg
