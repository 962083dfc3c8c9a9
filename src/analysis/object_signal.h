#pragma once

#include "analysis/byte_plane.h"
#include "analysis/object_mask.h"
#include "analysis/polyline.h"
#include "platform/surface.h"

namespace kg {

// The flattened plane as one object shows it: its level above the background within the
// object's solid mask grown by `grow` pixels, and nothing elsewhere, so that a neighbour's
// outline never counts as this object's.
class ObjectSignal {
public:
    ObjectSignal(const BytePlane& flattened, const ObjectMask& mask, int background, int grow = 2);

    // The same signal with the pixels within `reach` of `contact` that lie nearer to `other` than
    // to `own` left out: of two chromosomes touching there, one's tip shows where the other begins.
    ObjectSignal withoutNeighbour(const Polyline& own, const Polyline& other, PointF contact,
                                  double reach) const;

    // Interpolated between the four pixels around `point` (image pixels).
    double at(PointF point) const;

private:
    double pixel(int x, int y) const;

    const BytePlane& m_flattened;
    BytePlane m_territory;
    int m_left;
    int m_top;
    int m_background;
};

} // namespace kg
