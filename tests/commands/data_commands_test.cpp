#include "commands/data_commands.h"

#include "command_fixture.h"
#include "commands/data_dialog_session.h"
#include "commands/main_command.h"
#include "commands/points_list_commands.h"
#include "commands/project_menu_commands.h"
#include "model/completion.h"
#include "model/point_marking.h"
#include "model/tracing.h"
#include "storage/points_list_file.h"
#include "support/file_size_limit.h"
#include "support/temporary_folder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace kg {
namespace {

using test::Prompt;

// An open project with two finished chromosomes and one point type, its calibration entered.
class DataCommands : public test::CommandFixture {
protected:
    DataCommands()
    {
        project.ImageOpen = true;
        project.ProjectName = "cell01";
        set.Magnification = 1000;
        set.ImageResolution = 100;
        set.SetID = "set A";
        prepareChromosome(measuring);
        for (const double length : {20.0, 50.0}) {
            traceClick(measuring, MouseButton::Left, {}, {}, {0, 0});
            traceClick(measuring, MouseButton::Left, {}, {}, {0, length});
            finishCommand(measuring);
        }
        PointTypeDefinition band;
        band.description = "band";
        dialogs.answerDefinePointType(band);
        defineType(measuring, DefineOrigin::PointsMenu);
    }

    std::vector<std::string> messageTexts() const
    {
        std::vector<std::string> texts;
        for (const Message& message : dialogs.messages())
            texts.push_back(message.text);
        return texts;
    }
};

TEST_F(DataCommands, TheDialogWaitsForDataAFinishedChromosomeAndTheCalibration)
{
    project.ImageOpen = false;
    dialogs.answerMessage();
    showData(doc, services);
    project.ImageOpen = true;
    traceClick(measuring, MouseButton::Left, {}, {}, {5, 5});
    dialogs.answerMessage();
    showData(doc, services);
    EXPECT_EQ(messageTexts(), (std::vector<std::string>{"There are no data to show.",
                                                        " You must finish measuring the current\n"
                                                        "chromosome before data can be displayed."}));
    finishCommand(measuring);

    set.Magnification = -1;
    set.SetID.clear();
    set.Ranked = false;
    dialogs.clearPrompts();
    dialogs.answerInput(std::string("630.5"))
        .answerInput(std::string("cell B"))
        .answerDataDialog([this](DataDialogSession&) {
            EXPECT_TRUE(set.Ranked) << "ranked before the dialog";
            return false;
        });
    showData(doc, services);
    EXPECT_EQ(set.Magnification, 630.5f);
    EXPECT_EQ(set.SetID, "cell B");
    EXPECT_EQ(set.RankOrder[1], 2) << "the longer one first";
    EXPECT_TRUE(window.opened.empty()) << "Cancel writes no report";
}

// Without the resolution every length would be converted by nothing: the user is told
// before choosing anything, and decides.
TEST_F(DataCommands, AProjectWithoutAnImageResolutionIsToldAndWrittenOnlyOnContinue)
{
    set.ImageResolution = 0;
    dialogs.clearPrompts();
    dialogs.answerMessage(MessageAnswer::Cancel);
    showData(doc, services);
    ASSERT_EQ(dialogs.prompts().size(), 1u) << "Cancel ends the command";
    const Message told = dialogs.messages()[0];
    EXPECT_EQ(told.text.rfind("The project has no image resolution.\nThe lengths cannot be converted to "
                              "micrometres",
                              0),
              0u)
        << told.text;
    EXPECT_EQ(told.buttons, MessageButtons::ContinueCancel);

    const std::string path = tempPath("cell01 report.xlsx");
    dialogs.answerMessage(MessageAnswer::Ok)
        .answerDataDialog([](DataDialogSession&) { return true; })
        .answerSaveFile(path);
    showData(doc, services);
    EXPECT_TRUE(QFile::exists(QString::fromStdString(path)));
}

TEST_F(DataCommands, OkSavesTheWorkbookWhereTheUserSaysAndOpensIt)
{
    const std::string path = tempPath("cell01 report.xlsx");
    dialogs
        .answerDataDialog([](DataDialogSession& session) {
            session.selection().click(Element::PercentOfSet, true);
            return true;
        })
        .answerSaveFile(path);
    showData(doc, services);
    const FileDialogRequest& request = dialogs.prompts().back().file;
    EXPECT_EQ(request.presetName, "cell01 report.xlsx");
    EXPECT_TRUE(request.confirmOverwrite);
    EXPECT_TRUE(QFile::exists(QString::fromStdString(path)));
    EXPECT_EQ(window.opened, std::vector<std::string>{path});

    // The selection stays for the next opening.
    EXPECT_TRUE(doc.reportSelection.checked(Element::TotalLen));
    window.opensFiles = false;
    dialogs.answerDataDialog([](DataDialogSession&) { return true; }).answerSaveFile(path).answerMessage();
    showData(doc, services);
    EXPECT_EQ(dialogs.messages().back().text.rfind("The report was saved as\n" + path, 0), 0u);
}

// The workbook is made in a temporary folder first. A write beyond the file-size limit ends
// neither the program nor the old workbook, says why, and leaves no temporary file behind.
TEST_F(DataCommands, AReportThatCannotBeWrittenSaysWhyAndKeepsTheOldWorkbook)
{
    const std::string path = tempPath("cell01 report.xlsx");
    test::writeBytes(path, "the old workbook");
    dialogs.answerDataDialog([](DataDialogSession&) { return true; }).answerSaveFile(path).answerMessage();
    const test::TemporaryFolder temporaries;
    {
        const test::FileSizeLimit limit(1000);
        mainCommand(doc, services, showData)();
    }

    ASSERT_EQ(dialogs.messages().size(), 1u);
    const std::string text = dialogs.messages()[0].text;
    EXPECT_TRUE(text.starts_with("Form 'frmMain' caused an error:  75\n")) << text;
    EXPECT_TRUE(text.ends_with("\nCould not save " + path + ": File too large")) << text;
    EXPECT_EQ(test::fileBytes(path), "the old workbook");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"cell01 report.xlsx"});
    EXPECT_EQ(temporaries.entries(), QStringList{});
    EXPECT_TRUE(window.opened.empty());
}

TEST_F(DataCommands, AReportFormatIsSavedWithThePointsListUnderAUniqueName)
{
    DataDialogSession session(doc, services);
    session.selection().click(Element::ArmRatio, true);
    const std::string pointsPath = tempPath("types.pnt");
    // The list has no file yet: No stops; Yes with a cancelled dialog asks again.
    dialogs.answerMessage(MessageAnswer::No);
    session.saveFormat();
    EXPECT_TRUE(project.ReportFormats.empty());
    dialogs.answerMessage(MessageAnswer::Yes)
        .answerSaveFile(std::nullopt)
        .answerMessage(MessageAnswer::Yes)
        .answerSaveFile(pointsPath)
        .answerEnterText(std::string("Arms"));
    session.saveFormat();
    ASSERT_EQ(project.ReportFormats.size(), 1u);
    const Prompt& name = dialogs.prompts().back();
    EXPECT_EQ(name.title, "Report Format");
    EXPECT_EQ(name.prompt, "Please enter a name for this report format.");
    EXPECT_EQ(name.maximumLength, 30);
    EXPECT_EQ(dialogs.messages().back().title, "Points List Must Be Saved");

    dialogs.answerEnterText(std::string("Arms")).answerMessage().answerEnterText(std::string("arms"));
    session.saveFormat();
    EXPECT_EQ(dialogs.messages().back().title, "Format name duplicated");
    ASSERT_EQ(project.ReportFormats.size(), 2u);
    const PointsListFile file = decodePointsList(test::fileBytes(pointsPath));
    ASSERT_EQ(file.ReportFormats.size(), 2u);
    EXPECT_EQ(file.ReportFormats[1].Name, "arms");
    EXPECT_EQ(file.ReportFormats[0].GeneralSelection, 0x0E);
    EXPECT_FALSE(set.PointsChanged);

    project.ReportFormats.resize(limits::maxReportFormats);
    dialogs.answerMessage();
    session.saveFormat();
    EXPECT_EQ(dialogs.messages().back().text,
              "Sorry, but only 25 report formats may be included with a point file.");
    EXPECT_EQ(project.ReportFormats.size(), 25u);
}

TEST_F(DataCommands, LoadingAFormatReplacesTheSelection)
{
    ReportFormat format;
    format.Name = "Totals";
    format.GeneralSelection = 0x61; // percent of set, as clicking it leaves the masks
    project.ReportFormats = {format};
    DataDialogSession session(doc, services);
    session.selection().click(Element::ArmRatio, true);
    dialogs.answerChooseReportFormat(0);
    EXPECT_FALSE(session.loadFormat());
    EXPECT_TRUE(session.selection().checked(Element::ArmRatio));
    dialogs.answerChooseReportFormat(1);
    EXPECT_TRUE(session.loadFormat());
    EXPECT_EQ(dialogs.prompts().back().names, std::vector<std::string>{"Totals"});
    EXPECT_FALSE(session.selection().checked(Element::ArmRatio));
    EXPECT_TRUE(session.selection().checked(Element::TotalLen) &&
                !session.selection().enabled(Element::LenEach));
}

TEST_F(DataCommands, ANewProjectWithoutTheListClearsTheSelection)
{
    doc.reportSelection.click(Element::PercentOfSet, true);
    project.PointsLoaded = true;
    set.ProjectChanged = false;
    set.PointsChanged = false;
    dialogs.answerMessage(MessageAnswer::No).answerOpenFile(std::nullopt);
    newProject(doc, services);
    EXPECT_EQ(doc.reportSelection.selection().GeneralSelection, 0);
    EXPECT_EQ(doc.reportSelection.holdCount(Element::LenEach), 0);
}

} // namespace
} // namespace kg
