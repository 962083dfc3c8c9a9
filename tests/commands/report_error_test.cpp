#include "commands/report_error.h"
#include "platform/app_error.h"
#include "support/scripted_dialogs.h"

#include <gtest/gtest.h>

namespace kg {
namespace {

using test::Prompt;
using test::ScriptedDialogs;

const char* const generalTail =
    "\nWrite down what you were trying to do, which form\ncaused the error, and what the "
    "error number is.  Then\ncontact the developers with this information.";

TEST(ReportError, FileNotFoundGetsItsOwnWindowOnEveryForm)
{
    for (const char* form : {"frmMain", "frmDefinePoint"}) {
        ScriptedDialogs dialogs;
        dialogs.expectErrorWindow();
        ReportError(dialogs.asPrompts(), form, errorNumbers::fileNotFound);
        const Prompt& prompt = dialogs.prompts().at(0);
        EXPECT_EQ(prompt.caption, "Error: # 53");
        EXPECT_EQ(prompt.errorTitle, "File not found");
        EXPECT_EQ(prompt.description,
                  "This file cannot be found.  Verify that the directory and file name are correct.");
    }
}

TEST(ReportError, CommentComponentWindowOnlyForTheMainWindow)
{
    ScriptedDialogs main;
    main.expectErrorWindow();
    ReportError(main.asPrompts(), "frmMain", errorNumbers::documentComponent);
    EXPECT_EQ(main.prompts().at(0).caption, "Error: # 336");

    ScriptedDialogs other;
    other.answerMessage();
    ReportError(other.asPrompts(), "frmDefinePoint", errorNumbers::documentComponent);
    const Message message = other.messages().at(0);
    EXPECT_EQ(message.title, "Error encountered");
    EXPECT_EQ(message.icon, MessageIcon::Critical);
    EXPECT_EQ(message.text, std::string("Form 'frmDefinePoint' caused an error:  336") + generalTail);
}

TEST(ReportError, CancelledDialogIsSilentOnlyWhereTheUserCancels)
{
    for (const char* form : {"frmMain", "frmAddText", "frmDefinePoint", "frmData"}) {
        ScriptedDialogs dialogs;
        ReportError(dialogs.asPrompts(), form, errorNumbers::dialogCancelled);
        EXPECT_TRUE(dialogs.prompts().empty()) << form;
    }
    ScriptedDialogs dialogs;
    dialogs.answerMessage();
    ReportError(dialogs.asPrompts(), "frmPrefs", errorNumbers::dialogCancelled);
    EXPECT_EQ(dialogs.messages().at(0).text,
              std::string("Form 'frmPrefs' caused an error:  32755") + generalTail);
}

TEST(ReportError, TrappedCommandsReportTheirFailureAndEnd)
{
    ScriptedDialogs dialogs;
    dialogs.expectErrorWindow().answerMessage();
    EXPECT_TRUE(runTrapped(dialogs.asPrompts(), "frmMain", [] {}));
    EXPECT_FALSE(runTrapped(dialogs.asPrompts(), "frmMain", [] { throw FileNotFoundError("a.bmp"); }));
    EXPECT_FALSE(runTrapped(dialogs.asPrompts(), "frmMain", [] { throw std::bad_alloc(); }));
    EXPECT_EQ(dialogs.messages().at(0).text, std::string("Form 'frmMain' caused an error:  7") + generalTail);
    EXPECT_FALSE(runTrapped(dialogs.asPrompts(), "frmMain", [] { throw DialogCancelledError(); }));
}

TEST(ReportError, AFileThatCouldNotBeWrittenIsNamedWithTheCauseInALineOfItsOwn)
{
    ScriptedDialogs dialogs;
    dialogs.answerMessage();
    runTrapped(dialogs.asPrompts(), "frmMain",
               [] { throw FileAccessError("Could not save /cells/a.kgx: No space left on device"); });
    EXPECT_EQ(dialogs.messages().at(0).text, std::string("Form 'frmMain' caused an error:  75") +
                                                 generalTail +
                                                 "\nCould not save /cells/a.kgx: No space left on device");
}

} // namespace
} // namespace kg
