#include "commands/points_list_commands.h"

#include "commands/engine.h"
#include "commands/file_messages.h"
#include "model/point_marking.h"
#include "platform/file_name_of.h"
#include "platform/menu_tree.h"
#include "storage/file_bytes.h"
#include "storage/points_list_file.h"
#include "storage/project_file.h"
#include "storage/save_file.h"
#include "storage/storage_errors.h"

namespace kg {

bool hasPointsFile(const std::string& pointsFilePath)
{
    return !pointsFilePath.empty() && pointsFilePath != projectFormat::none;
}

std::string savePointsCaption(const std::string& pointsFilePath)
{
    return "Save &Points File  (" + FileNameOf(pointsFilePath) + ")";
}

bool readPointsList(Document& doc, Services& services, const std::string& path)
{
    PointsListFile file;
    try {
        file =
            decodePointsList(readOwnFile(path, pointsListFormat::firstLine, pointsListFormat::largestFile));
    } catch (const FormatError&) {
        services.prompts.dialogs.message(invalidPointsFileMessage());
        return false;
    }

    MeasuringSet& set = doc.set;
    Menus& menus = services.menus;
    applyPointTypes(file.PointTypes, set);
    Engine engine(doc, services);
    showPointTypeMenus(engine.context());
    for (int k = set.PointTypeCount + 1; k <= limits::maxPointTypes; ++k) {
        menus.setCaption(indexedName("mnuP", k), "");
        menus.setCaption(indexedName("mnuPoints", k), "");
    }
    for (const char* name : {"mnuBlankImportant", "mnuBlank17", "mnuBlank18", "mnuBlank57", "mnuSavePoints"})
        menus.setVisible(name, true);
    menus.setEnabled("mnuSavePoints", true);

    doc.project.ReportFormats = std::move(file.ReportFormats);
    doc.project.PointsLoaded = true;
    set.PointsChanged = false;
    return true;
}

bool writePointsList(Document& doc, Services& services, const std::string& path, bool copy)
{
    MeasuringSet& set = doc.set;
    std::string bytes;
    try {
        bytes = copy ? encodePointsList(set, {}) : encodePointsList(set, doc.project.ReportFormats);
    } catch (const SaveRefusedError& error) {
        services.prompts.dialogs.message(programMessage(error.what(), MessageIcon::Exclamation));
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
    services.menus.setCaption("mnuSavePoints", savePointsCaption(set.PointsFilePath));
    return true;
}

} // namespace kg
