#include "commands/project_commands.h"

#include "platform/app_error.h"
#include "support/file_size_limit.h"

#include "command_fixture.h"
#include "commands/points_list_commands.h"
#include "commands/project_menu_commands.h"
#include "storage/project_file.h"
#include "storage/save_file.h"

#include <QDir>
#include <gtest/gtest.h>

namespace kg {
namespace {

using test::FileSizeLimit;

using test::fileBytes;
using test::fixtureBytes;
using test::fixturePath;
using test::Prompt;
using test::writeBytes;

class ProjectCommands : public test::CommandFixture {
protected:
    // full.kgx, pointing at a bitmap and a points list in the temporary folder.
    std::string writeFullProject(const std::string& name = "full.kgx")
    {
        ProjectFile file = decodeProject(fixtureBytes("full.kgx"), true);
        file.ImagePath = bitmapPath;
        file.PointsFilePath = pointsPath;
        writeBytes(bitmapPath, fixtureBytes("cell.bmp"));
        writeBytes(pointsPath, fixtureBytes("full.pnt"));
        const CommentsBlock comments = file.Comments;
        MeasuringSet saved;
        applyProjectFile(std::move(file), saved);
        saved.ChromosomeNumber += 1;
        const std::string path = tempPath(name);
        writeBytes(path, encodeProject(saved, &comments));
        return path;
    }

    void expectNothingOpen()
    {
        EXPECT_FALSE(set.ProjectHasFile);
        EXPECT_FALSE(project.ImageOpen);
        EXPECT_EQ(window.shows(), 0);
        EXPECT_EQ(set.ChromosomeNumber, 0);
        EXPECT_EQ(set.markCount(), 0);
        EXPECT_FALSE(window.busy());
    }

    const std::string bitmapPath = tempPath("cell01.bmp");
    const std::string pointsPath = tempPath("types.pnt");
};

TEST_F(ProjectCommands, ReadingOpensTheProjectWhereItWasSaved)
{
    set.ProjectChanged = true;
    const std::string path = writeFullProject();
    readProject(doc, services, path);

    EXPECT_TRUE(dialogs.prompts().empty());
    EXPECT_EQ(set.ProjectPath, path);
    EXPECT_TRUE(project.ImageOpen);
    EXPECT_FALSE(project.NewProjectPending);
    EXPECT_TRUE(set.ProjectHasFile);
    EXPECT_FALSE(set.ProjectChanged);
    EXPECT_EQ(window.hides(), 1);
    EXPECT_EQ(window.shows(), 1);
    EXPECT_EQ(set.ImagePath, bitmapPath);
    EXPECT_FALSE(window.busy());

    // Two finished chromosomes; loading the image prepared the third.
    EXPECT_EQ(set.ChromosomeNumber, 3);
    EXPECT_EQ(set.ChromosomeCount, 3);
    EXPECT_TRUE(set.ChromosomeDone);
    EXPECT_EQ(set.Chromosomes[1].TotalLength, 130.5f);
    EXPECT_EQ(set.TraceEventCount, 4);
    EXPECT_EQ(set.markCount(), 7);
    EXPECT_EQ(set.TextNotes.size(), 2u);
    EXPECT_EQ(project.Comments.kind, CommentsBlock::Kind::RichText);

    EXPECT_EQ(set.PointTypeCount, 3);
    EXPECT_EQ(set.pointType(2).Name, "Begin FISH signal");
    EXPECT_EQ(project.ReportFormats.size(), 2u);
    EXPECT_TRUE(project.PointsLoaded);
    EXPECT_EQ(menus.item("mnuSavePoints").caption, "Save &Points File  (types.pnt)");
    EXPECT_FALSE(menus.item("mnuOpenPoints").visible);
    for (const char* name : {"mnuImage", "mnuSet", "mnuChromosome", "mnuChromosomePoints", "mnuSaveProject",
                             "mnuSaveProjectAs", "mnuNotes", "mnuData", "mnuSaveImageAs", "mnuSavePoints"})
        EXPECT_TRUE(menus.item(name).visible) << name;

    EXPECT_EQ(status.text(1), "Project: full.kgx   ");
    EXPECT_EQ(status.text(2), "Set ID: cell01   ");
    EXPECT_EQ(status.text(3), "Mag:  630 (1:1)   ");
    EXPECT_EQ(status.text(4), "Current chromosome:  2 of  2   ");
}

TEST_F(ProjectCommands, ReadingAnOldFileTellsThatItWillBeConverted)
{
    writeBytes(bitmapPath, fixtureBytes("cell.bmp"));
    std::string bytes = fixtureBytes("old_format.kgx");
    const std::string oldImage = "C:\\cells\\old.bmp";
    bytes.replace(bytes.find(oldImage), oldImage.size(), bitmapPath);
    const std::string path = tempPath("old.kgx");
    writeBytes(path, bytes);

    dialogs.answerMessage();
    readProject(doc, services, path);
    ASSERT_EQ(dialogs.messages().size(), 1u);
    const Message notice = dialogs.messages()[0];
    EXPECT_EQ(notice.title, "Old Project File Format");
    EXPECT_EQ(notice.text,
              "This project was created with a previous version\nof Karyographer.  It will be saved as a "
              "newer format, \nand cannot be opened with the older version.");
    EXPECT_EQ(notice.icon, MessageIcon::Information);
    EXPECT_TRUE(set.ProjectHasFile);
    EXPECT_FALSE(set.ProjectChanged);
    EXPECT_EQ(set.Marks[1].Color, markColors::euchromatin);
    EXPECT_FALSE(menus.item("mnuSavePoints").visible);
    EXPECT_TRUE(menus.item("mnuOpenPoints").visible);
    EXPECT_EQ(project.Comments.kind, CommentsBlock::Kind::Foreign);

    // Saved, it becomes a current file that keeps the older comments as they were.
    const std::string foreignComments = project.Comments.bytes;
    ASSERT_TRUE(writeProject(doc, services));
    const std::string saved = fileBytes(path);
    EXPECT_EQ(projectVersionOf(saved), ProjectVersion::Current);
    const ProjectFile file = decodeProject(saved, true);
    EXPECT_EQ(file.Marks[1].Color, markColors::euchromatin);
    EXPECT_EQ(file.Comments.bytes, foreignComments);
    EXPECT_EQ(saved.substr(saved.size() - foreignComments.size()), foreignComments);
}

TEST_F(ProjectCommands, AFileThatIsNotAProjectIsReportedAndLeavesItCleared)
{
    const std::string path = tempPath("broken.kgx");
    writeBytes(path, fixtureBytes("full.kgx").substr(0, 100));
    set.ChromosomeNumber = 5;
    set.appendMark(Mark{});

    dialogs.answerMessage();
    readProject(doc, services, path);
    ASSERT_EQ(dialogs.messages().size(), 1u);
    const Message error = dialogs.messages()[0];
    EXPECT_EQ(error.title, "Problems opening file");
    EXPECT_EQ(error.text,
              "Problems were encountered while attempting\nto open this file.  It has either been corrupted\n"
              "or it is not a Karyographer project.  This file\ncannot be opened.");
    EXPECT_EQ(error.icon, MessageIcon::Critical);
    expectNothingOpen();
    EXPECT_FALSE(menus.item("mnuChromosome").visible);
    EXPECT_EQ(window.hides(), 1);
}

// full.kgx naming a bitmap that passes no decoder, opened over an open project.
class UnreadableBitmaps : public ProjectCommands, public ::testing::WithParamInterface<const char*> {};

TEST_P(UnreadableBitmaps, AProjectWhoseBitmapCannotBeDecodedLeavesNoProjectOpen)
{
    readProject(doc, services, writeFullProject());
    ASSERT_TRUE(project.ImageOpen);
    window.pictureShown.clear();
    const std::string bitmap = fixtureBytes("cell.bmp");
    const std::string damaged = GetParam() == std::string("cut") ? bitmap.substr(0, bitmap.size() - 4)
                                                                 : "BM" + std::string(60, '\x7f');
    const std::string path = writeFullProject("second.kgx");
    writeBytes(bitmapPath, damaged);

    dialogs.answerMessage();
    readProject(doc, services, path);
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].icon, MessageIcon::Critical);
    expectNothingOpen();
    EXPECT_FALSE(menus.item("mnuChromosome").visible);
    for (int panel = 1; panel <= 4; ++panel)
        EXPECT_EQ(status.text(panel), "") << panel;
}

INSTANTIATE_TEST_SUITE_P(CutOrUndecodable, UnreadableBitmaps, ::testing::Values("cut", "undecodable"));

TEST_F(ProjectCommands, APointsListTheReaderRefusedIsNeverWrittenOver)
{
    const std::string path = writeFullProject();
    const std::string notes = "my own notes, not a points list\r\n";
    writeBytes(pointsPath, notes);
    dialogs.answerMessage();
    readProject(doc, services, path);
    EXPECT_EQ(dialogs.messages().at(0).title, "Invalid File Format");
    EXPECT_TRUE(project.ImageOpen);
    EXPECT_EQ(set.PointsFilePath, "");
    EXPECT_TRUE(menus.item("mnuOpenPoints").visible);

    // Saving the points asks for a file of their own.
    set.PointsChanged = true;
    dialogs.answerSaveFile(std::nullopt);
    EXPECT_FALSE(savePoints(doc, services));
    EXPECT_EQ(dialogs.prompts().back().kind, Prompt::Kind::SaveFile);
    EXPECT_EQ(fileBytes(pointsPath), notes);
}

TEST_F(ProjectCommands, AMissingFileIsLocatedUntilTheUserFindsIt)
{
    const std::string path = writeFullProject();
    const std::string movedBitmap = tempPath("moved.bmp");
    QDir().rename(QString::fromStdString(bitmapPath), QString::fromStdString(movedBitmap));

    const std::string wrongGuess = tempPath("elsewhere/cell01.bmp");
    dialogs.answerLocateMissingFile(wrongGuess).answerLocateMissingFile(movedBitmap);
    readProject(doc, services, path);

    ASSERT_EQ(dialogs.prompts().size(), 2u);
    EXPECT_EQ(dialogs.prompts()[0].path, bitmapPath);
    EXPECT_EQ(dialogs.prompts()[1].path, wrongGuess);
    EXPECT_EQ(set.ImagePath, movedBitmap);
    EXPECT_EQ(set.ImagePath, movedBitmap);
    EXPECT_TRUE(set.ProjectHasFile);
    EXPECT_FALSE(set.ProjectChanged);
}

TEST_F(ProjectCommands, GivingUpOnAMissingFileLeavesAnEmptyProject)
{
    for (const bool bitmapMissing : {true, false}) {
        SCOPED_TRACE(bitmapMissing ? "bitmap" : "points list");
        const std::string path = writeFullProject();
        QFile::remove(QString::fromStdString(bitmapMissing ? bitmapPath : pointsPath));
        status.setText(1, "Project: earlier.kgx   ");
        dialogs.answerLocateMissingFile(std::nullopt);
        readProject(doc, services, path);

        EXPECT_EQ(dialogs.prompts().back().path, bitmapMissing ? bitmapPath : pointsPath);
        expectNothingOpen();
        EXPECT_FALSE(menus.item("mnuSaveProject").visible);
        EXPECT_FALSE(menus.item("mnuSavePoints").visible);
        for (int panel = 1; panel <= 4; ++panel)
            EXPECT_EQ(status.text(panel), "");
        dialogs.clearPrompts();
    }
}

TEST_F(ProjectCommands, AnInvalidPointsListIsReportedAndTheProjectStillOpens)
{
    const std::string path = writeFullProject();
    writeBytes(pointsPath, "not a points list\r\n");
    dialogs.answerMessage();
    readProject(doc, services, path);
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].title, "Invalid File Format");
    EXPECT_TRUE(set.ProjectHasFile);
    EXPECT_EQ(set.PointTypeCount, 0);
    EXPECT_FALSE(project.PointsLoaded);
}

TEST_F(ProjectCommands, WithoutCommentsTheBlockIsNotReadAndCommentsAreDisabled)
{
    project.CommentsAvailable = false;
    readProject(doc, services, writeFullProject());
    EXPECT_FALSE(menus.item("mnuNotes").enabled);
    EXPECT_EQ(project.Comments.kind, CommentsBlock::Kind::None);
    EXPECT_TRUE(set.ProjectHasFile);
}

TEST_F(ProjectCommands, WritingStoresTheProjectAndDropsDeletedMarks)
{
    const std::string original = writeFullProject();
    readProject(doc, services, original);
    set.Marks[3].Chromosome = 0;
    set.ProjectChanged = true;
    set.ProjectHasFile = false;
    set.ProjectPath = tempPath("saved.kgx");

    writeProject(doc, services);
    EXPECT_TRUE(set.ProjectHasFile);
    EXPECT_FALSE(set.ProjectChanged);
    EXPECT_FALSE(window.busy());
    EXPECT_EQ(status.text(1), "Project: saved.kgx   ");
    EXPECT_EQ(set.markCount(), 6);

    const ProjectFile before = decodeProject(fileBytes(original), true);
    const ProjectFile after = decodeProject(fileBytes(set.ProjectPath), true);
    ASSERT_EQ(after.Marks.size(), 7u);
    const std::size_t kept[] = {1, 2, 4, 5, 6, 7};
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(after.Marks[i + 1].Code, before.Marks[kept[i]].Code);
        EXPECT_EQ(after.Marks[i + 1].X, before.Marks[kept[i]].X);
    }
    EXPECT_EQ(after.Comments.bytes, before.Comments.bytes);
}

TEST_F(ProjectCommands, WritingFillsAnEmptySetIdAndPointsPath)
{
    set.ChromosomeNumber = 1;
    set.ProjectPath = tempPath("new.kgx");
    writeProject(doc, services);
    EXPECT_EQ(set.SetID, "(None)");
    EXPECT_EQ(set.PointsFilePath, "(None)");
    EXPECT_EQ(decodeProject(fileBytes(set.ProjectPath), true).SetID, "");
}

TEST_F(ProjectCommands, ARefusedSaveTellsWhyAndKeepsTheOldFile)
{
    const std::string path = writeFullProject();
    const std::string before = fileBytes(path);
    readProject(doc, services, path);
    set.SetID = "Caf\u00e9";
    set.ProjectChanged = true;

    dialogs.answerMessage();
    writeProject(doc, services);
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].text,
              "The set ID contains \"\u00e9\", which a project file cannot store.");
    EXPECT_EQ(dialogs.messages()[0].icon, MessageIcon::Exclamation);
    EXPECT_TRUE(set.ProjectChanged);
    EXPECT_FALSE(window.busy());
    EXPECT_EQ(fileBytes(path), before);
}

TEST_F(ProjectCommands, ASmallFileThatDoesNotFitIsNotSaved)
{
    // Small enough to sit in the write buffer until the file is committed.
    const std::string path = tempPath("small.pnt");
    writeBytes(path, "old");
    {
        FileSizeLimit limit(1000);
        EXPECT_THROW(saveFile(path, std::string(5000, 'x')), FileAccessError);
    }
    EXPECT_EQ(fileBytes(path), "old");
}

TEST_F(ProjectCommands, AFailedWriteLeavesThePreviousFileIntact)
{
    const std::string path = writeFullProject();
    readProject(doc, services, path);
    for (int i = 0; i < 1000; ++i)
        set.appendMark(set.Marks[1]);
    set.ProjectChanged = true;
    const std::string before = fileBytes(path);
    {
        FileSizeLimit limit(before.size() + 100);
        EXPECT_THROW(writeProject(doc, services), FileAccessError);
    }
    EXPECT_EQ(fileBytes(path), before);
    EXPECT_TRUE(set.ProjectChanged);
    EXPECT_FALSE(window.busy());
    QDir folder(dir.path());
    EXPECT_EQ(folder.entryList(QDir::Files).size(), 3) << "a temporary file was left behind";

    set.ProjectPath = tempPath("no such folder/full.kgx");
    EXPECT_THROW(writeProject(doc, services), FileAccessError);
}

TEST_F(ProjectCommands, ClearingEmptiesTheProjectAndKeepsImageAndPoints)
{
    readProject(doc, services, writeFullProject());
    set.Remeasuring = set.RestartingCurrent = set.RemeasureFinished = true;
    set.CurrentSegmentType = 2;
    set.ProjectChanged = true;
    view.HScrollOn = view.VScrollOn = doc.textPlacement.AddTextArmed = true;

    clearProject(doc, services);
    EXPECT_FALSE(view.HScrollOn || view.VScrollOn || doc.textPlacement.AddTextArmed);
    EXPECT_EQ(set.CurrentSegmentType, 0);
    EXPECT_FALSE(set.ProjectChanged || set.Remeasuring || set.RestartingCurrent || set.RemeasureFinished ||
                 set.ChromosomeDone || set.ProjectHasFile);
    EXPECT_EQ(set.TraceEventCount + set.ChromosomeCount + set.ChromosomeNumber + set.markCount(), 0);
    EXPECT_TRUE(set.TextNotes.empty());
    EXPECT_EQ(set.Magnification, -1.0f);
    EXPECT_EQ(set.SetID, "");
    EXPECT_EQ(set.ProjectPath, "");
    EXPECT_EQ(status.text(4), "");
    EXPECT_EQ(status.text(1), "Project: full.kgx   ");

    EXPECT_EQ(set.ImagePath, bitmapPath);
    EXPECT_EQ(set.PointsFilePath, pointsPath);
    EXPECT_EQ(set.ImageResolution, 118.11f);
    EXPECT_EQ(set.PointTypeCount, 3);
    EXPECT_EQ(set.Chromosomes[1].TotalLength, 130.5f);
    EXPECT_TRUE(project.ImageOpen);
}

} // namespace
} // namespace kg
