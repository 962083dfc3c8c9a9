#pragma once

#include "commands/karyotype_host.h"
#include "figures/karyotype_idiogram_layout.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace kg {

// A karyotype added to the idiogram as a further row: its cells, read from their projects.
struct AddedKaryotype {
    std::string label;
    std::vector<AddedCell> cells;
};

// The karyotype idiogram window as the commands see it. Its first row is the karyotype window's
// cells; it keeps the added rows, the title, the choice of relative lengths and the groups' order
// while it lives.
class KaryotypeIdiogramHost {
public:
    virtual ~KaryotypeIdiogramHost() = default;

    virtual std::string title() const = 0;
    virtual bool relative() const = 0;
    // The first row's groups in the karyotype window's order (indices into its groups).
    virtual std::vector<std::size_t>& groupOrder() = 0;
    virtual std::vector<AddedKaryotype>& addedKaryotypes() = 0;
    // The added karyotype the user has chosen (an index into addedKaryotypes), if any.
    virtual std::optional<std::size_t> chosenAddedKaryotype() const = 0;

    virtual void showWindow() = 0;
    virtual void showFigure(const KaryotypeIdiogramLayout& layout) = 0;
    // Why there is no figure, in the user's words.
    virtual void showError(const std::string& text) = 0;
};

} // namespace kg
