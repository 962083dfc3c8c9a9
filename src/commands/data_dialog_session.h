#pragma once

#include "commands/document.h"
#include "commands/services.h"
#include "reports/data_selection.h"

#include <string>

namespace kg {

// What frmData shows and does besides its boxes: the type tabs, the report-format
// buttons and their commands. The boxes act on the document's selection directly.
class DataDialogSession {
public:
    DataDialogSession(Document& doc, Services& services);

    DataSelection& selection() { return m_doc.reportSelection; }

    // The caption of type `type`'s tab: a point type's description, a segment type's
    // without its "Begin ".
    std::string typeTabCaption(int type) const;
    // Whether the distance-off box shows on a point type's tab.
    bool isNeighboring(int type) const;

    // The format buttons show while a points list is loaded; loading needs a format.
    bool formatButtonsVisible() const;
    bool canLoadFormat() const;

    // Save Report Format: appends the selection under a new name and writes the points
    // list; the list must have a file of its own first.
    void saveFormat();

    // Load Report Format: the chooser, then the chosen format replaces the selection.
    // True when one was loaded, and the dialog shows its boxes anew.
    bool loadFormat();

private:
    Document& m_doc;
    Services& m_services;
};

} // namespace kg
