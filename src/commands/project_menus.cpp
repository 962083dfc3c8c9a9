#include "commands/project_menus.h"

namespace kg {

namespace {
constexpr const char* projectMenus[] = {
    "mnuImage",   "mnuSet",         "mnuChromosome",    "mnuChromosomePoints",
    "mnuBlank19", "mnuSaveProject", "mnuSaveProjectAs", "mnuBlank17",
    "mnuNotes",   "mnuData",        "mnuBlank18",       "mnuSaveImageAs",
    "mnuDraw",    "mnuKaryotype",   "mnuKaryogram",     "mnuView",
};
} // namespace

void showProjectMenus(Menus& menus, bool newProjectPending)
{
    for (const char* name : projectMenus)
        menus.setVisible(name, true);
    menus.setVisible("mnuPrefs", true);
    if (newProjectPending)
        menus.setVisible("mnuOpenPoints", true);
}

void hideProjectMenus(Menus& menus, StatusBar& status)
{
    for (const char* name : projectMenus)
        menus.setVisible(name, false);
    for (const char* name : {"mnuOpenPoints", "mnuSavePoints", "mnuSavePointsAs"})
        menus.setVisible(name, false);
    status.clear();
}

} // namespace kg
