#pragma once

#include "analysis/byte_plane.h"
#include "analysis/object_mask.h"
#include "platform/surface.h"

namespace kg {

// The flattened plane as one object shows it: its level above the background within the
// object's solid mask grown by `grow` pixels, and nothing elsewhere, so that a neighbour's
// outline never counts as this object's.
class ObjectSignal {
public:
    ObjectSignal(const BytePlane& flattened, const ObjectMask& mask, int background, int grow = 2);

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
