#include "commands/karyotype_pairing.h"

#include "commands/karyotype_commands.h"
#include "model/homologue_matching.h"
#include "platform/app_error.h"
#include "storage/groups_file.h"

#include <QFileInfo>
#include <algorithm>

namespace kg {

namespace {

constexpr const char* ranksUsed = "; consecutive ranks are used.";

std::string openProjectFile(const Document& doc)
{
    return doc.set.ProjectHasFile ? doc.set.ProjectPath : std::string();
}

void setAside(PairingState& state, const std::string& path, const std::string& reason)
{
    try {
        const std::string name = setAsideGroupsFile(path);
        state.notes.push_back(reason + ". The file was set aside as " + name + ranksUsed);
    } catch (const AppError& error) {
        state.unfitFileLeft = true;
        state.notes.push_back(reason + ". The file could not be set aside (" + error.what() +
                              ") and is left as it is" + ranksUsed);
    }
}

// Keeps `next` (none: consecutive ranks) in the groups file; throws when it cannot.
void writePairing(PairingState& state, const std::optional<SavedPairing>& next)
{
    state.unsaved = false;
    if (state.projectPath.empty()) {
        state.unsaved = next.has_value();
        return;
    }
    const std::string path = groupsFilePath(state.projectPath);
    if (state.unfitFileLeft) {
        setAsideGroupsFile(path);
        state.unfitFileLeft = false;
    }
    if (next)
        saveGroupsFile(path, *next);
    else
        removeGroupsFile(path);
}

void notePending(PairingState& state)
{
    if (state.unsaved)
        state.notes.push_back("The pairing is kept beside the project once the project is saved.");
}

// The groups as the window shows them, in the analysis's order.
HomologuePairing shownGroups(const Document& doc, KaryotypeHost& host)
{
    CellGrouping grouping;
    if (host.pairing().pairing)
        grouping.pairing = host.pairing().pairing->groups;
    HomologuePairing groups;
    for (const HomologueGroup& group : analyseCell(doc.set, {}, host.ploidy(), grouping).groups)
        groups.push_back(group.chromosomes);
    return groups;
}

void applyPairing(Document& doc, KaryotypeHost& host, const std::optional<HomologuePairing>& groups)
{
    PairingState& state = host.pairing();
    std::optional<SavedPairing> next;
    if (groups)
        next = SavedPairing{*groups, measurementFingerprints(doc.set)};
    writePairing(state, next);
    state.pairing = next;
    state.notes.clear();
    notePending(state);
    refreshKaryotype(doc, host);
}

// Changes the shown groups with `edit`; nothing happens while they cannot be analysed.
template <typename Edit> void editGroups(Document& doc, KaryotypeHost& host, Edit edit)
{
    followPairing(doc, host.pairing());
    HomologuePairing groups;
    try {
        groups = shownGroups(doc, host);
    } catch (const KaryotypeError&) {
        refreshKaryotype(doc, host);
        return;
    }
    if (!edit(groups))
        return;
    std::erase_if(groups, [](const std::vector<int>& group) { return group.empty(); });
    applyPairing(doc, host, groups);
}

} // namespace

void followPairing(const Document& doc, PairingState& state)
{
    const std::string project = openProjectFile(doc);
    if (project != state.projectPath) {
        std::optional<SavedPairing> carried;
        if (state.pairing && pairingMismatch(doc.set, *state.pairing).empty())
            carried = state.pairing;
        state = PairingState{};
        state.projectPath = project;
        if (!project.empty()) {
            const std::string path = groupsFilePath(project);
            const std::optional<GroupsFileContent> content = readGroupsFileFor(path, doc.set);
            if (content && content->problem.empty()) {
                state.pairing = content->pairing;
                return;
            }
            if (content)
                setAside(state, path,
                         "The groups file " + path + " does not fit the project: " + content->problem);
        }
        if (carried) {
            state.pairing = carried;
            try {
                writePairing(state, carried);
            } catch (const AppError& error) {
                state.unsaved = true;
                state.notes.push_back(std::string("The pairing could not be saved: ") + error.what());
            }
            notePending(state);
        }
        return;
    }
    if (!state.pairing)
        return;
    const std::string mismatch = pairingMismatch(doc.set, *state.pairing);
    if (mismatch.empty())
        return;
    state.pairing.reset();
    state.unsaved = false;
    state.notes.clear();
    const std::string reason = "The pairing no longer fits the project: " + mismatch;
    const std::string path = project.empty() ? std::string() : groupsFilePath(project);
    if (!path.empty() && QFileInfo::exists(QString::fromStdString(path)))
        setAside(state, path, reason);
    else
        state.notes.push_back(reason + ranksUsed);
}

CellGrouping addedCellGrouping(const AddedCell& cell, std::vector<std::string>& notes)
{
    CellGrouping grouping;
    const std::string path = groupsFilePath(cell.file);
    const std::optional<GroupsFileContent> content = readGroupsFileFor(path, cell.set);
    if (content && content->problem.empty())
        grouping.pairing = content->pairing.groups;
    else if (content)
        notes.push_back("The groups file " + path + " does not fit its project: " + content->problem +
                        ranksUsed);
    return grouping;
}

void swapHomologues(Document& doc, KaryotypeHost& host, int first, int second)
{
    editGroups(doc, host, [&](HomologuePairing& groups) {
        int* a = nullptr;
        int* b = nullptr;
        std::size_t groupOfA = 0, groupOfB = 0;
        for (std::size_t g = 0; g < groups.size(); ++g) {
            for (int& number : groups[g]) {
                if (number == first)
                    a = &number, groupOfA = g;
                if (number == second)
                    b = &number, groupOfB = g;
            }
        }
        if (a == nullptr || b == nullptr || groupOfA == groupOfB)
            return false;
        std::swap(*a, *b);
        return true;
    });
}

void moveHomologue(Document& doc, KaryotypeHost& host, int chromosome, std::size_t group)
{
    editGroups(doc, host, [&](HomologuePairing& groups) {
        const auto from = std::find_if(groups.begin(), groups.end(), [&](const std::vector<int>& g) {
            return std::find(g.begin(), g.end(), chromosome) != g.end();
        });
        if (from == groups.end() ||
            (group < groups.size() && groups.begin() + static_cast<std::ptrdiff_t>(group) == from))
            return false;
        std::erase(*from, chromosome);
        if (group < groups.size())
            groups[group].push_back(chromosome);
        else
            groups.push_back({chromosome});
        return true;
    });
}

void automaticHomologues(Document& doc, KaryotypeHost& host)
{
    followPairing(doc, host.pairing());
    applyPairing(doc, host, std::nullopt);
}

void suggestHomologues(Document& doc, KaryotypeHost& host)
{
    followPairing(doc, host.pairing());
    HomologuePairing groups;
    for (const SuggestedGroup& group :
         suggestPairing(pairingCandidates(doc.set, openCellGrouping(doc, {}).profiles), host.ploidy()))
        groups.push_back(group.chromosomes);
    if (groups.empty()) {
        refreshKaryotype(doc, host);
        return;
    }
    applyPairing(doc, host, groups);
}

} // namespace kg
