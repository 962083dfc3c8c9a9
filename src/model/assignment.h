#pragma once

#include <vector>

namespace kg {

// The minimum-cost assignment of n rows to n columns (the Hungarian method with potentials,
// O(n^3)): the column of each row. `cost` is n x n, row by row; a forbidden pairing is a
// cost far above any allowed one.
std::vector<int> minimumCostAssignment(const std::vector<std::vector<double>>& cost);

} // namespace kg
