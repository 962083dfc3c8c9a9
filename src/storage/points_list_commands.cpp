#include "points_list_commands.h"

#include "file_bytes.h"
#include "file_name_of.h"
#include "menu_tree.h"
#include "point_marking.h"
#include "points_list_file.h"
#include "project_file.h"
#include "save_file.h"
#include "storage_errors.h"

namespace kg {

bool hasPointsFile(const std::string& pointsFilePath)
{
    return !pointsFilePath.empty() && pointsFilePath != projectFormat::none;
}

std::string savePointsCaption(const std::string& pointsFilePath)
{
    return "Save &Points File  (" + FileNameOf(pointsFilePath) + ")";
}

bool readPointsList(ProjectContext& ctx, const std::string& path)
{
    const std::string bytes = readFileBytes(path);
    PointsListFile file;
    try {
        file = decodePointsList(bytes);
    } catch (const FormatError& error) {
        ctx.measuring.dialogs.message(error.message());
        return false;
    }

    MeasuringSet& set = ctx.measuring.set;
    Menus& menus = ctx.measuring.menus;
    applyPointTypes(file.PointTypes, set);
    showPointTypeMenus(ctx.measuring);
    for (int k = set.PointTypeCount + 1; k <= limits::maxPointTypes; ++k) {
        menus.setCaption(indexedName("mnuP", k), "");
        menus.setCaption(indexedName("mnuPoints", k), "");
    }
    for (const char* name : {"mnuBlankImportant", "mnuBlank17", "mnuBlank18", "mnuBlank57", "mnuSavePoints"})
        menus.setVisible(name, true);
    menus.setEnabled("mnuSavePoints", true);

    ctx.project.ReportFormats = std::move(file.ReportFormats);
    ctx.project.PointsLoaded = true;
    set.PointsChanged = false;
    return true;
}

bool writePointsList(ProjectContext& ctx, const std::string& path, bool copy)
{
    MeasuringSet& set = ctx.measuring.set;
    std::string bytes;
    try {
        bytes = copy ? encodePointsList(set, {}) : encodePointsList(set, ctx.project.ReportFormats);
    } catch (const SaveRefusedError& error) {
        ctx.measuring.dialogs.message(
            Message{"Karyographer", error.what(), MessageIcon::Exclamation, MessageButtons::Ok});
        return false;
    }
    saveFile(path, bytes);

    // A copy brings the list's own file up to date only when it becomes that file;
    // otherwise the list still holds changes its file lacks.
    const bool ownFileWritten = !copy || !hasPointsFile(set.PointsFilePath);
    if (ownFileWritten) {
        set.PointsFilePath = path;
        set.PointsChanged = false;
    }
    ctx.measuring.menus.setCaption("mnuSavePoints", savePointsCaption(set.PointsFilePath));
    return true;
}

} // namespace kg
