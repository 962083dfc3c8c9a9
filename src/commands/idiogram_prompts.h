#pragma once

#include <optional>

namespace kg {

// What frmDrawProjects returns: the whole open project, or a comparison of chosen chromosomes.
struct DrawingChoice {
    bool wholeProject = true;
    bool sortByRank = true; // for the whole project: rank order, else marking order
};

// What frmSelectChrom returns.
struct ChromosomeChoice {
    enum class Kind { Draw, OtherProject, Finished };
    Kind kind = Kind::Finished;
    int chromosome = 0; // for Draw, in marking order
};

// The idiogram commands' own dialogs.
class IdiogramPrompts {
public:
    virtual ~IdiogramPrompts() = default;

    // frmDrawProjects; nothing when cancelled.
    virtual std::optional<DrawingChoice> chooseDrawing() = 0;

    // frmSelectChrom for a project of `finished` chromosomes; it keeps asking until the
    // number is in range (see chosenChromosome).
    virtual ChromosomeChoice selectChromosome(int finished) = 0;
};

} // namespace kg
