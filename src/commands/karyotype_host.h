#pragma once

#include "commands/karyotype_pairing_state.h"
#include "model/karyotype.h"
#include "model/measuring_set.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace kg {

// Another project read as a further cell of the karyotype; the open project stays open.
struct AddedCell {
    std::string file;
    MeasuringSet set;
};

// The cells analysed, the open project's first; the summary when there are several.
struct KaryotypeResult {
    std::vector<CellKaryotype> cells;
    std::optional<CellsSummary> summary;
};

// The karyotype window as the commands see it. It keeps the ploidy and the added cells
// while it lives, so the analysis can be redone whenever the open project changes.
class KaryotypeHost {
public:
    virtual ~KaryotypeHost() = default;

    virtual int ploidy() const = 0;
    virtual std::vector<AddedCell>& addedCells() = 0;
    // The added cell the user has chosen (an index into addedCells), if any.
    virtual std::optional<std::size_t> chosenAddedCell() const = 0;

    // Whether the window is on the screen: only then does it follow the open project.
    virtual bool isShown() const = 0;
    virtual void showWindow() = 0;

    virtual void showResult(const KaryotypeResult& result) = 0;
    // Why the cells could not be analysed, in the user's words.
    virtual void showError(const std::string& text) = 0;

    // The open project's pairing, kept while the window lives.
    PairingState& pairing() { return m_pairing; }

private:
    PairingState m_pairing;
};

} // namespace kg
