#pragma once

#include "commands/calibration_state.h"
#include "commands/profile_state.h"
#include "commands/project_state.h"
#include "commands/proposal_session.h"
#include "commands/text_placement.h"
#include "model/chromosome_deletion.h"
#include "model/measuring_set.h"
#include "model/preferences.h"
#include "reports/data_selection.h"
#include "view/canvas.h"
#include "view/view_state.h"

#include <QTextDocument>
#include <optional>

namespace kg {

// The open project and everything that belongs to it for the whole run: the measuring
// set, the project's state, the user's preferences, the view state with its display list,
// the text placement and the comments. Commands read and change it; widgets show it.
class Document {
public:
    Document();
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    // Puts the project's comments into the editor's document without marking a change.
    void showProjectComments();

    MeasuringSet set;
    Preferences prefs;
    ProjectState project;
    ViewState view;
    Canvas canvas; // the display list the repaint fills and tracing adds to
    TextPlacement textPlacement;
    CalibrationState calibration;
    ProposalSession proposals;
    ProfileState profiles;
    // The data dialog's selection, kept for the whole run.
    DataSelection reportSelection;
    // The last deletion of a chromosome, while Undo Delete can still take it back.
    std::optional<ChromosomeDeletion> deletion;
    // The comment editor's document; the project's comments follow every edit.
    QTextDocument comments;
};

} // namespace kg
