#pragma once

#include <string>
#include <vector>

namespace kg {

class DataDialogSession;

// The data reports' own dialogs.
class ReportPrompts {
public:
    virtual ~ReportPrompts() = default;

    // frmData, modal, acting through `session`; true when it closed with OK.
    virtual bool showDataDialog(DataDialogSession& session) = 0;

    // frmOpenReport: the 1-based number of the chosen format, 0 when none was chosen.
    virtual int chooseReportFormat(const std::vector<std::string>& names) = 0;
};

} // namespace kg
