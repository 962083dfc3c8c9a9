#include "model/undo_ring.h"

namespace kg {

namespace {
int nextSlot(int slot)
{
    return slot == limits::undoSlots ? 1 : slot + 1;
}
} // namespace

UndoEntry& pushUndo(MeasuringSet& set)
{
    set.UndoTop = nextSlot(set.UndoTop);
    if (set.UndoTop == set.UndoBottom)
        set.UndoBottom = nextSlot(set.UndoBottom);
    UndoEntry& entry = set.Undo[static_cast<std::size_t>(set.UndoTop)];
    entry = UndoEntry{};
    return entry;
}

void popUndo(MeasuringSet& set)
{
    set.UndoTop -= 1;
    if (set.UndoTop == 0)
        set.UndoTop = limits::undoSlots;
}

bool undoRingEmpty(const MeasuringSet& set)
{
    return set.UndoTop == set.UndoBottom;
}

void emptyUndoRing(MeasuringSet& set)
{
    set.UndoTop = 1;
    set.UndoBottom = 1;
}

} // namespace kg
