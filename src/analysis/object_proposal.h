#pragma once

#include "analysis/arm_pairing.h"
#include "analysis/axis_tips.h"
#include "analysis/centromere.h"
#include "analysis/contact_tip.h"
#include "analysis/object_mask.h"
#include "analysis/proposal.h"

#include <optional>
#include <vector>

namespace kg {

struct AxisParameters {
    // The smoothing of the medial path, as a share of the width: a staircase of pixels is
    // several per cent longer than the curve it follows.
    double smoothing = 0.3;
    // A skeleton branch longer than this share of the width means chromosomes touch or cross
    // here, which one axis cannot describe: as short as the shortest arm an X or a T's side may
    // have (`crossingBranch`), or a small one's junction is never looked at.
    double longestSpur = 0.6;
    // An X's four arms are each at least this long, in widths: a chromosome crossing another a
    // width and a half from its tip still leaves an arm that long beyond the other's outline.
    double crossingBranch = 0.6;
    // Its fourth arm may leave the path of the others for only this long, when it pairs: crossing
    // at a shallow angle, two arms' skeletons run as one beyond the overlap.
    double crossingFourthBranch = 0.3;
    // Of a T's three branches, one at least this many times as wide as the others is two arms of
    // an X lying side by side.
    double sideBySide = 1.45;
    ArmPairingParameters pairing;
    // Where a tip touches another chromosome's side, it ends this many widths off the other's axis.
    double touchingReach = 0.15;
    // A T's stem whose object reaches on along its course (taken over `stemCourse` widths) more than
    // this many widths past the other's far side crosses the other near its own tip.
    double stemCourse = 1.5;
    double stemBeyondSide = 0.5;
    // The shortest chromosome, in its widths: stubbier blobs are debris.
    double shortest = 1.9;
    // A neck narrower than this share of the width is where two chromosomes touch tip to tip;
    // so is one narrower than `neckCandidate` whose width rises by `neckRise` widths within
    // `neckSide` widths on both sides, as rounded caps do and no centromere does.
    double neck = 0.5;
    double neckCandidate = 0.85;
    double neckRise = 0.2;
    double neckSide = 0.3;
    // A corner where chromosomes touch tip to tip at an angle: the axis turns by at least this
    // much (radians) over a width either side, and this many times more than its median turn
    // (small chromosomes, bent near the tips that touch, turn over a width by 0.3 and more).
    double cornerTurn = 0.6;
    double cornerContrast = 2.3;
    // Where all three fall short, a place where the width dips, its sides rise and the axis turns
    // is a contact still if each reaches `jointLeast` of its threshold and together `jointSum`, on
    // an object at least `jointLength` widths long, longer than most single chromosomes are.
    double jointLeast = 0.7;
    double jointSum = 2.5;
    double jointLength = 9;
    // The inside of the turn pinched in by this many widths more than the outside counts as
    // steeply as sides rising by `neckRise`: there one chromosome's tip lies on the other's.
    double innerCorner = 0.25;
    // None is looked for within this many widths of a junction the axis runs through: where
    // chromosomes cross at a shallow angle, the overlap widens and bends the axis that far.
    double junctionReach = 1.6;
    // A constriction hidden in an X's overlap is looked for within this many widths of its centre.
    double overlapReach = 1.2;
    // So is a gentler one, turning by `stepTurn`, where the width steps down by `stepDrop`
    // widths within `stepSide` widths on one side: a rounded cap ending against the other's side.
    double stepTurn = 0.35;
    double stepDrop = 0.3;
    double stepSide = 0.4;
    // Where chromosomes touch tip to tip, their tips' overlap is this many times as dense as the level
    // nine tenths of the object stays below, the section's peak smoothed over `overlapStretch` widths
    // either side: a lone chromosome's densest band reaches at most about 1.24 times it.
    double overlapDensity = 1.27;
    double overlapStretch = 0.1;
    // Where chromosomes touch tip to tip, each is cut back this many widths from the contact and
    // continued to the far edge of the overlap of their caps; where no overlap shows, to where its
    // signal meets the other's and on by how much rounded tips overlap.
    double contactBack = 0.9;
    double contactOverlap = 0.15;
    ContactTipParameters contactTip;
    TipParameters tips;
    CentromereParameters centromere;
};

// The proposals for one solid object: for each chromosome its medial path, smoothed and
// continued to the tips, its width profile and centromere. One for a lone chromosome, two for a
// pair crossing as an X or touching tip to tip, none for anything else. `typicalWidth` is the spread's.
std::vector<Proposal> proposalsFor(const ObjectMask& object, const BytePlane& flattened, int background,
                                   double typicalWidth, const AxisParameters& parameters = {});

} // namespace kg
