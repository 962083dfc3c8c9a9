#include "commands/data_dialog_session.h"

#include "commands/points_list_commands.h"
#include "commands/project_menu_commands.h"

#include <algorithm>

namespace kg {

namespace {
constexpr int formatNameLength = 30;
constexpr std::size_t beginPrefixLength = 6; // "Begin "
} // namespace

DataDialogSession::DataDialogSession(Document& doc, Services& services) : m_doc(doc), m_services(services)
{
    std::vector<bool> segments;
    for (int type = 1; type <= doc.set.PointTypeCount; ++type)
        segments.push_back(doc.set.pointType(type).IsSegment);
    m_doc.reportSelection.setTypes(segments);
}

std::string DataDialogSession::typeTabCaption(int type) const
{
    const PointType& record = m_doc.set.pointType(type);
    if (!record.IsSegment)
        return record.Name;
    return record.Name.size() > beginPrefixLength ? record.Name.substr(beginPrefixLength) : std::string();
}

bool DataDialogSession::isNeighboring(int type) const
{
    return m_doc.set.pointType(type).Neighboring;
}

bool DataDialogSession::formatButtonsVisible() const
{
    return m_doc.project.PointsLoaded;
}

bool DataDialogSession::canLoadFormat() const
{
    return !m_doc.project.ReportFormats.empty();
}

void DataDialogSession::saveFormat()
{
    Dialogs& dialogs = m_services.prompts.dialogs;
    std::vector<ReportFormat>& formats = m_doc.project.ReportFormats;
    if (static_cast<int>(formats.size()) >= limits::maxReportFormats) {
        dialogs.message(Message{"Too Many Report Formats",
                                "Sorry, but only 25 report formats may be included with a point file.",
                                MessageIcon::Exclamation, MessageButtons::Ok});
        return;
    }
    while (!hasPointsFile(m_doc.set.PointsFilePath)) {
        const MessageAnswer answer =
            dialogs.message(Message{"Points List Must Be Saved",
                                    "The current points list must be\n"
                                    "saved before this report format may be\n"
                                    "saved.  Would you like to do so now?",
                                    MessageIcon::Exclamation, MessageButtons::YesNo});
        if (answer != MessageAnswer::Yes)
            return;
        savePointsCopy(m_doc, m_services);
    }
    std::string name;
    for (;;) {
        const std::optional<std::string> entered = dialogs.enterText(
            "Please enter a name for this report format.", "Report Format", formatNameLength);
        if (!entered || entered->empty())
            return;
        const bool taken =
            std::any_of(formats.begin(), formats.end(),
                        [&entered](const ReportFormat& format) { return format.Name == *entered; });
        if (!taken) {
            name = *entered;
            break;
        }
        dialogs.message(Message{"Format name duplicated",
                                "Please choose a unique name for this report format.",
                                MessageIcon::Exclamation, MessageButtons::Ok});
    }
    formats.push_back(m_doc.reportSelection.asFormat(name));
    writePointsList(m_doc, m_services, m_doc.set.PointsFilePath, false);
}

bool DataDialogSession::loadFormat()
{
    std::vector<std::string> names;
    for (const ReportFormat& format : m_doc.project.ReportFormats)
        names.push_back(format.Name);
    const int chosen = m_services.prompts.reports.chooseReportFormat(names);
    if (chosen < 1 || chosen > static_cast<int>(names.size()))
        return false;
    m_doc.reportSelection.apply(m_doc.project.ReportFormats[static_cast<std::size_t>(chosen - 1)]);
    return true;
}

} // namespace kg
