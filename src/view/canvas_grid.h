#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kg {

// An axis-aligned box in the canvas's pixels (image or view), as it keeps each operation's bounds.
struct CanvasBox {
    double left;
    double top;
    double right;
    double bottom;
};

// Which of a list of boxes may reach into an area, without visiting the others: a
// uniform grid of cells `smallestCell` pixels or a power of two of that across, on lines
// at multiples of their size, each listing the boxes that touch it. It is built in bulk from
// the boxes there are; boxes added afterwards are held apart and checked one by one
// until there are enough of them to build afresh, so tracing never waits for a rebuild.
class CanvasGrid {
public:
    // Cells of the view's tiles' size lie on their lines, so a tile's boxes are one cell's
    // list, in order already.
    explicit CanvasGrid(double smallestCell = 256) : m_smallestCell(smallestCell) {}

    // Forgets every box.
    void clear();

    // Takes the boxes added since the last call into account; `boxes` only ever grows
    // between clear() calls.
    void update(const std::vector<CanvasBox>& boxes);

    // The indices, ascending and each once, of every box that may reach into `area`:
    // all that do, and perhaps some that do not. Empty `out` with a true result means
    // "most of them": the caller is better off walking every box. Several threads may
    // query at once.
    bool query(const std::vector<CanvasBox>& boxes, const CanvasBox& area,
               std::vector<std::uint32_t>& out) const;

private:
    void build(const std::vector<CanvasBox>& boxes);
    // The cells a box covers; false when it lies outside the grid or covers too many.
    bool cellsOf(const CanvasBox& box, int& firstColumn, int& firstRow, int& lastColumn, int& lastRow) const;

    double m_smallestCell;
    double m_left = 0;
    double m_top = 0;
    double m_cell = 1;
    int m_columns = 0;
    int m_rows = 0;
    // The boxes of cell c are m_entries[m_starts[c]] .. m_entries[m_starts[c + 1] - 1].
    std::vector<std::uint32_t> m_starts;
    std::vector<std::uint32_t> m_entries;
    // Boxes beyond the grid or spanning many cells: checked on every query.
    std::vector<std::uint32_t> m_wide;
    std::size_t m_built = 0; // boxes [0, m_built) are in the grid
    std::size_t m_count = 0; // boxes known; those from m_built on are checked one by one
};

} // namespace kg
