#pragma once

#include <string>
#include <vector>

namespace kg::tool {

// kgtool idiogram --karyotype FILE.kgx... [--karyotype ...]: the arguments of `idiogram` when they
// ask for the karyotype idiogram.
int karyotypeIdiogram(const std::vector<std::string>& arguments);

} // namespace kg::tool
