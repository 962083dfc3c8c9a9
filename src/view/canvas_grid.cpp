#include "view/canvas_grid.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace kg {

namespace {

// No more cells across than keeps the grid a few megabytes.
constexpr int mostCellsAcross = 512;
// A box over more cells than this is checked on every query instead, so one long line
// or a huge circle cannot fill the grid.
constexpr std::int64_t mostCellsPerBox = 64;
// Coordinates beyond this are no picture's; such boxes are checked on every query.
constexpr double farthest = 1e8;
// Boxes added since the last build are checked one by one until there are this many,
// or a quarter as many as were built.
constexpr std::size_t fewestForRebuild = 4096;

bool usable(const CanvasBox& box)
{
    return std::abs(box.left) <= farthest && std::abs(box.right) <= farthest &&
           std::abs(box.top) <= farthest && std::abs(box.bottom) <= farthest && box.left <= box.right &&
           box.top <= box.bottom;
}

} // namespace

void CanvasGrid::clear()
{
    m_columns = 0;
    m_rows = 0;
    m_starts.clear();
    m_entries.clear();
    m_wide.clear();
    m_built = 0;
    m_count = 0;
}

void CanvasGrid::update(const std::vector<CanvasBox>& boxes)
{
    m_count = boxes.size();
    if (m_count - m_built >= std::max(fewestForRebuild, m_built / 4))
        build(boxes);
}

bool CanvasGrid::cellsOf(const CanvasBox& box, int& firstColumn, int& firstRow, int& lastColumn,
                         int& lastRow) const
{
    if (m_columns == 0 || !(box.right >= m_left) || !(box.bottom >= m_top) ||
        !(box.left <= m_left + m_columns * m_cell) || !(box.top <= m_top + m_rows * m_cell))
        return false;
    const auto cell = [this](double offset, int count) {
        return static_cast<int>(std::clamp(std::floor(offset / m_cell), 0.0, static_cast<double>(count - 1)));
    };
    firstColumn = cell(box.left - m_left, m_columns);
    lastColumn = cell(box.right - m_left, m_columns);
    firstRow = cell(box.top - m_top, m_rows);
    lastRow = cell(box.bottom - m_top, m_rows);
    return true;
}

void CanvasGrid::build(const std::vector<CanvasBox>& boxes)
{
    clear();
    m_count = boxes.size();
    m_built = boxes.size();
    double left = farthest;
    double top = farthest;
    double right = -farthest;
    double bottom = -farthest;
    for (const CanvasBox& box : boxes) {
        if (!usable(box))
            continue;
        left = std::min(left, box.left);
        top = std::min(top, box.top);
        right = std::max(right, box.right);
        bottom = std::max(bottom, box.bottom);
    }
    if (left <= right) {
        m_cell = m_smallestCell;
        while (std::max(right - left, bottom - top) / m_cell >= mostCellsAcross - 1)
            m_cell *= 2;
        m_left = std::floor(left / m_cell) * m_cell;
        m_top = std::floor(top / m_cell) * m_cell;
        m_columns = static_cast<int>((right - m_left) / m_cell) + 1;
        m_rows = static_cast<int>((bottom - m_top) / m_cell) + 1;
    }

    // Two passes: count each cell's boxes, then place them, so every cell's list is one
    // stretch of a single array, in the order the boxes were added. The cells of each box
    // are worked out once, between the passes.
    struct Cells {
        int c0, r0, c1, r1;
    };
    std::vector<Cells> cells(boxes.size());
    m_starts.assign(static_cast<std::size_t>(m_columns) * static_cast<std::size_t>(m_rows) + 1, 0);
    const auto cellIndex = [this](int r, int c) {
        return static_cast<std::size_t>(r) * static_cast<std::size_t>(m_columns) +
               static_cast<std::size_t>(c);
    };
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        Cells& at = cells[i];
        if (!usable(boxes[i]) || !cellsOf(boxes[i], at.c0, at.r0, at.c1, at.r1) ||
            static_cast<std::int64_t>(at.c1 - at.c0 + 1) * (at.r1 - at.r0 + 1) > mostCellsPerBox) {
            m_wide.push_back(static_cast<std::uint32_t>(i));
            at = {0, 0, -1, -1};
            continue;
        }
        for (int r = at.r0; r <= at.r1; ++r)
            for (int c = at.c0; c <= at.c1; ++c)
                ++m_starts[cellIndex(r, c) + 1];
    }
    for (std::size_t cell = 1; cell < m_starts.size(); ++cell)
        m_starts[cell] += m_starts[cell - 1];
    m_entries.resize(m_starts.back());
    std::vector<std::uint32_t> next(m_starts.begin(), m_starts.end() - 1);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const Cells& at = cells[i];
        for (int r = at.r0; r <= at.r1; ++r)
            for (int c = at.c0; c <= at.c1; ++c)
                m_entries[next[cellIndex(r, c)]++] = static_cast<std::uint32_t>(i);
    }
}

bool CanvasGrid::query(const std::vector<CanvasBox>& boxes, const CanvasBox& area,
                       std::vector<std::uint32_t>& out) const
{
    out.clear();
    int c0 = 0, r0 = 0, c1 = -1, r1 = -1;
    const bool inGrid = cellsOf(area, c0, r0, c1, r1);
    if (inGrid) {
        std::size_t found = 0;
        for (int r = r0; r <= r1; ++r) {
            const std::size_t row = static_cast<std::size_t>(r) * static_cast<std::size_t>(m_columns);
            found += m_starts[row + static_cast<std::size_t>(c1) + 1] -
                     m_starts[row + static_cast<std::size_t>(c0)];
        }
        if (found > m_built / 2)
            return true;
    }
    const bool oneList = !inGrid || (c0 == c1 && r0 == r1);
    if (oneList && m_wide.empty()) {
        // One cell's list is in order already.
        if (inGrid) {
            const std::size_t cell = static_cast<std::size_t>(r0) * static_cast<std::size_t>(m_columns) +
                                     static_cast<std::size_t>(c0);
            out.assign(m_entries.begin() + m_starts[cell], m_entries.begin() + m_starts[cell + 1]);
        }
    } else {
        // Several lists, or the wide boxes: each box once and in order, through one bit per box.
        std::vector<std::uint64_t> seen((m_built + 63) / 64, 0);
        const auto see = [&seen](std::uint32_t box) { seen[box / 64] |= std::uint64_t{1} << (box % 64); };
        for (int r = r0; r <= r1; ++r) {
            const std::size_t row = static_cast<std::size_t>(r) * static_cast<std::size_t>(m_columns);
            for (std::uint32_t at = m_starts[row + static_cast<std::size_t>(c0)];
                 at < m_starts[row + static_cast<std::size_t>(c1) + 1]; ++at)
                see(m_entries[at]);
        }
        for (const std::uint32_t box : m_wide)
            see(box);
        for (std::size_t word = 0; word < seen.size(); ++word) {
            for (std::uint64_t bits = seen[word]; bits != 0; bits &= bits - 1)
                out.push_back(
                    static_cast<std::uint32_t>(word * 64 + static_cast<std::size_t>(std::countr_zero(bits))));
        }
    }
    // Those added since the build come after every built one.
    for (std::size_t i = m_built; i < m_count && i < boxes.size(); ++i)
        out.push_back(static_cast<std::uint32_t>(i));
    return false;
}

} // namespace kg
