#include "model/assignment.h"

#include <cstddef>
#include <limits>

namespace kg {

std::vector<int> minimumCostAssignment(const std::vector<std::vector<double>>& cost)
{
    const std::size_t n = cost.size();
    constexpr double infinity = std::numeric_limits<double>::infinity();
    // Rows and columns from 1; column 0 is where each row's augmenting search starts.
    std::vector<double> u(n + 1, 0), v(n + 1, 0);
    std::vector<std::size_t> rowOfColumn(n + 1, 0), way(n + 1, 0);
    for (std::size_t row = 1; row <= n; ++row) {
        rowOfColumn[0] = row;
        std::size_t column = 0;
        std::vector<double> slack(n + 1, infinity);
        std::vector<bool> used(n + 1, false);
        do {
            used[column] = true;
            const std::size_t r = rowOfColumn[column];
            double delta = infinity;
            std::size_t next = 0;
            for (std::size_t j = 1; j <= n; ++j) {
                if (used[j])
                    continue;
                const double reduced = cost[r - 1][j - 1] - u[r] - v[j];
                if (reduced < slack[j]) {
                    slack[j] = reduced;
                    way[j] = column;
                }
                if (slack[j] < delta) {
                    delta = slack[j];
                    next = j;
                }
            }
            for (std::size_t j = 0; j <= n; ++j) {
                if (used[j]) {
                    u[rowOfColumn[j]] += delta;
                    v[j] -= delta;
                } else {
                    slack[j] -= delta;
                }
            }
            column = next;
        } while (rowOfColumn[column] != 0);
        do {
            const std::size_t previous = way[column];
            rowOfColumn[column] = rowOfColumn[previous];
            column = previous;
        } while (column != 0);
    }
    std::vector<int> columnOfRow(n, 0);
    for (std::size_t j = 1; j <= n; ++j)
        columnOfRow[rowOfColumn[j] - 1] = static_cast<int>(j - 1);
    return columnOfRow;
}

} // namespace kg
