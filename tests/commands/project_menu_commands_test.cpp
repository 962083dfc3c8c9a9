#include "commands/project_menu_commands.h"

#include "command_fixture.h"
#include "commands/project_commands.h"
#include "model/completion.h"
#include "model/point_marking.h"
#include "model/tracing.h"
#include "storage/project_file.h"
#include "view/image_loading.h"

#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

namespace kg {
namespace {

using test::fileBytes;
using test::Prompt;
using test::writeBytes;

// An open project with one finished chromosome, its set ID and magnification entered.
class ProjectMenuCommands : public test::CommandFixture {
protected:
    ProjectMenuCommands()
    {
        openMeasuredProject("cell01.bmp");
        project.ProjectName = "cell01";
        window.pictureShown.clear();
    }

    bool exists(const std::string& path) const { return QFile::exists(QString::fromStdString(path)); }
    std::vector<std::string> messageTexts() const
    {
        std::vector<std::string> texts;
        for (const Message& message : dialogs.messages())
            texts.push_back(message.text);
        return texts;
    }
};

TEST_F(ProjectMenuCommands, SaveRefusesWithoutAProjectOrWithAChromosomeInProgress)
{
    project.ImageOpen = false;
    dialogs.answerMessage();
    EXPECT_FALSE(saveProject(doc, services));
    project.ImageOpen = true;
    traceClick(measuring, MouseButton::Left, {}, {}, {5, 5});
    dialogs.answerMessage();
    EXPECT_FALSE(saveProject(doc, services));
    EXPECT_EQ(messageTexts(),
              (std::vector<std::string>{
                  "There is nothing to save.",
                  " You must finish measuring the current\nchromosome before the project can be saved."}));
}

TEST_F(ProjectMenuCommands, SaveAsksForTheMagnificationUntilItIsPositive)
{
    set.Magnification = -1;
    // Each refused answer is told, among them one beyond the range of the stored value.
    for (const char* refused : {"0", "x", "1e39", "1e-50"})
        dialogs.answerInput(std::string(refused)).answerMessage();
    dialogs.answerInput(std::nullopt);
    EXPECT_FALSE(saveProject(doc, services));
    EXPECT_EQ(dialogs.prompts().size(), 9u);
    EXPECT_EQ(dialogs.prompts()[0].prompt, "Please enter the magnification of this image.");
    EXPECT_EQ(dialogs.messages().at(2).text, "Please enter a valid magnification setting.");
    EXPECT_EQ(set.Magnification, -1.0f);

    const std::string path = tempPath("a.kgx");
    // Text after the number is refused too, not cut off.
    dialogs.answerInput(std::string("1250.5 x")).answerMessage();
    dialogs.answerInput(std::string("1250.5")).answerSaveFile(path);
    EXPECT_TRUE(saveProject(doc, services));
    EXPECT_EQ(dialogs.messages().back().text, "Please enter a valid magnification setting.");
    EXPECT_FLOAT_EQ(set.Magnification, 1250.5f);
    EXPECT_TRUE(exists(path));
}

TEST_F(ProjectMenuCommands, SaveAsksForASetIdTheFileCanHold)
{
    set.SetID.clear();
    dialogs.answerInput(std::string("caf\u00e9")).answerMessage().answerInput(std::string("cafe"));
    dialogs.answerSaveFile(tempPath("a.kgx"));
    EXPECT_TRUE(saveProject(doc, services));
    EXPECT_EQ(set.SetID, "cafe");
    EXPECT_EQ(dialogs.prompts()[0].prompt, "Please enter an ID for this set:");
}

TEST_F(ProjectMenuCommands, SaveWritesInPlaceOnceTheProjectHasAFile)
{
    dialogs.answerSaveFile(tempPath("a.kgx"));
    ASSERT_TRUE(saveProject(doc, services));
    const std::size_t prompts = dialogs.prompts().size();
    EXPECT_TRUE(saveProject(doc, services));
    EXPECT_EQ(dialogs.prompts().size(), prompts);
    EXPECT_EQ(status.text(1), "Project: a.kgx   ");
}

TEST_F(ProjectMenuCommands, ChangedPointTypesAreSavedBeforeTheProject)
{
    PointTypeDefinition band;
    band.description = "band";
    dialogs.answerDefinePointType(band);
    defineType(measuring, DefineOrigin::PointsMenu);

    dialogs.answerSavePointsFirst(false);
    EXPECT_FALSE(saveProject(doc, services));

    // The points list has no file yet, and its save dialog is cancelled: the project is not saved either.
    dialogs.answerSavePointsFirst(true).answerSaveFile(std::nullopt);
    EXPECT_FALSE(saveProject(doc, services));
    EXPECT_FALSE(set.ProjectHasFile);

    const std::string points = tempPath("types.pnt");
    dialogs.answerSavePointsFirst(true).answerSaveFile(points).answerSaveFile(tempPath("a.kgx"));
    EXPECT_TRUE(saveProject(doc, services));
    EXPECT_EQ(set.PointsFilePath, points);
    EXPECT_FALSE(set.PointsChanged);
}

TEST_F(ProjectMenuCommands, AFailedSaveAsKeepsTheOldFileAndPath)
{
    const std::string path = tempPath("a.kgx");
    dialogs.answerSaveFile(path);
    ASSERT_TRUE(saveProject(doc, services));
    const std::string before = fileBytes(path);

    writeBytes(tempPath("not-a-folder"), "x");
    dialogs.answerSaveFile(tempPath("not-a-folder") + "/b.kgx").answerMessage();
    set.ProjectChanged = true;
    EXPECT_FALSE(saveProjectAs(doc, services));
    EXPECT_EQ(dialogs.messages().back().title, "Error encountered");
    EXPECT_EQ(set.ProjectPath, path);
    EXPECT_TRUE(set.ProjectChanged);
    EXPECT_EQ(fileBytes(path), before);
}

TEST_F(ProjectMenuCommands, SavingDuringARemeasureKeepsEveryChromosome)
{
    for (int i = 0; i < 2; ++i) {
        traceClick(measuring, MouseButton::Left, {}, {}, {50.0 + i, 0});
        traceClick(measuring, MouseButton::Left, {}, {}, {50.0 + i, 10});
        finishCommand(measuring);
    }
    dialogs.answerInput(std::string("1"));
    restartChromosome(measuring);
    const std::string path = tempPath("a.kgx");
    dialogs.answerSaveFile(path);
    ASSERT_TRUE(saveProject(doc, services));
    const ProjectFile file = decodeProject(fileBytes(path), true);
    EXPECT_EQ(file.ChromosomeNumber, 4);
    EXPECT_FLOAT_EQ(file.Chromosomes[3].TotalLength, 10);
}

TEST_F(ProjectMenuCommands, OpenStopsWhenTheSaveItAskedForDidNotHappen)
{
    set.ProjectChanged = true;
    dialogs.answerMessage(MessageAnswer::Cancel);
    openProject(doc, services);
    dialogs.answerMessage(MessageAnswer::Yes).answerSaveFile(std::nullopt);
    openProject(doc, services);
    ASSERT_EQ(dialogs.prompts().size(), 3u); // two questions and the cancelled save dialog, no open dialog
    EXPECT_EQ(dialogs.messages()[0].text, "Do you want to save the\ncurrent project?");
    EXPECT_EQ(dialogs.messages()[0].buttons, MessageButtons::YesNoCancel);
    EXPECT_EQ(set.ChromosomeNumber, 2);
}

TEST_F(ProjectMenuCommands, NewProjectPromptsInOrder)
{
    set.ProjectChanged = true;
    set.PointsChanged = true;
    project.PointsLoaded = true;
    project.Comments = CommentsBlock{CommentsBlock::Kind::RichText, "<p>first cell</p>"};
    const std::string second = tempPath("cell02.bmp");
    writeBytes(second, test::fixtureBytes("cell.bmp"));
    dialogs.answerMessage(MessageAnswer::No)
        .answerMessage(MessageAnswer::No)
        .answerMessage(MessageAnswer::No)
        .answerOpenFile(second)
        .answerInitialSettings(std::nullopt);
    newProject(doc, services);
    EXPECT_EQ(messageTexts(),
              (std::vector<std::string>{"Save current project?", "Save list of defined points?",
                                        "Use current point list for new project?"}));
    EXPECT_EQ(dialogs.prompts().at(3).file.title, "Select an image file for this project:");
    EXPECT_TRUE(dialogs.prompts().at(4).modal);
    EXPECT_EQ(set.ImagePath, second);
    EXPECT_EQ(project.ProjectName, "cell02");
    EXPECT_EQ(window.shows(), 1);
    EXPECT_EQ(project.Comments.kind, CommentsBlock::Kind::None);
    EXPECT_FLOAT_EQ(set.ImageResolution, 100);
    EXPECT_EQ(set.ChromosomeNumber, 1);
    EXPECT_EQ(set.markCount(), 0);
    EXPECT_EQ(menus.item("mnuSavePoints").caption, "Save &Points File (New File)");
    EXPECT_TRUE(menus.item("mnuOpenPoints").visible);
}

TEST_F(ProjectMenuCommands, NewProjectWithANonBitmapChangesNothing)
{
    set.ProjectChanged = false;
    writeBytes(tempPath("notes.txt"), "not a picture");
    dialogs.answerOpenFile(tempPath("notes.txt")).answerMessage();
    const std::string image = set.ImagePath;
    newProject(doc, services);
    EXPECT_EQ(messageTexts().back(), "Sorry, this is not a valid Windows bitmap file.");
    EXPECT_EQ(set.ImagePath, image);
    EXPECT_TRUE(project.ImageOpen);
    EXPECT_EQ(set.ChromosomeNumber, 2);
    EXPECT_EQ(window.shows(), 0);
}

TEST_F(ProjectMenuCommands, NewProjectWithABitmapThatCannotBeDecodedChangesNothing)
{
    const std::string bitmap = test::fixtureBytes("cell.bmp");
    const std::string cut = tempPath("cut.bmp");
    writeBytes(cut, bitmap.substr(0, bitmap.size() - 4)); // its header passes the check
    set.ImageResolution = 55;
    const BitmapHeader header = view.BitmapHeader;
    const std::string image = set.ImagePath;
    set.ProjectChanged = false;
    dialogs.answerOpenFile(cut).answerMessage();
    newProject(doc, services);

    EXPECT_EQ(messageTexts().back(), "This bitmap file is incomplete: it ends before its picture does.\n"
                                     "It cannot be opened.");
    EXPECT_EQ(set.ImagePath, image);
    EXPECT_EQ(set.ImageResolution, 55);
    EXPECT_EQ(view.BitmapHeader.bytes, header.bytes);
    EXPECT_TRUE(project.ImageOpen);
    EXPECT_EQ(set.ChromosomeNumber, 2);
    EXPECT_EQ(set.Chromosomes[1].TotalLength, 25);
    EXPECT_EQ(project.ProjectName, "cell01");
    EXPECT_EQ(window.shows(), 0);
}

TEST_F(ProjectMenuCommands, LeavingFinishesTheChromosomeBeforeSaving)
{
    traceClick(measuring, MouseButton::Left, {}, {}, {40, 0});
    traceClick(measuring, MouseButton::Left, {}, {}, {40, 10});
    dialogs.answerMessage(MessageAnswer::Yes).answerSaveFile(tempPath("a.kgx"));
    EXPECT_TRUE(confirmLeaving(doc, services));
    EXPECT_FLOAT_EQ(set.Chromosomes[2].TotalLength, 10);
    EXPECT_FALSE(set.ProjectChanged);

    set.PointsChanged = true;
    dialogs.answerMessage(MessageAnswer::Cancel);
    EXPECT_FALSE(confirmLeaving(doc, services));
}

TEST_F(ProjectMenuCommands, LeavingAsksToSaveAChromosomeInProgressEvenWhenNothingElseChanged)
{
    const std::string path = tempPath("first.kgx");
    dialogs.answerSaveFile(path);
    ASSERT_TRUE(saveProject(doc, services));
    traceClick(measuring, MouseButton::Left, {}, {}, {40, 0});
    traceClick(measuring, MouseButton::Left, {}, {}, {40, 10});
    ASSERT_FALSE(set.ProjectChanged);

    dialogs.answerMessage(MessageAnswer::Yes);
    EXPECT_TRUE(confirmLeaving(doc, services));
    EXPECT_EQ(dialogs.messages().back().text, "Save project?");
    EXPECT_FLOAT_EQ(set.Chromosomes[2].TotalLength, 10);
    EXPECT_FALSE(set.ProjectChanged);
    EXPECT_EQ(decodeProject(fileBytes(path), true).ChromosomeNumber, 3)
        << "the finished chromosome was saved";
}

TEST_F(ProjectMenuCommands, InitialSettingsMarkTheProjectChangedOnlyWhenTheyChange)
{
    set.ProjectChanged = false;
    dialogs.answerInitialSettings("set A", 1000);
    showInitialSettings(doc, services, false);
    EXPECT_FALSE(set.ProjectChanged);
    EXPECT_FALSE(dialogs.prompts().back().modal);

    dialogs.answerInitialSettings("set B", 1000);
    showInitialSettings(doc, services, false);
    EXPECT_TRUE(set.ProjectChanged);
    EXPECT_EQ(status.text(1), "Project: (Not saved)   ");
    EXPECT_EQ(status.text(2), "Set ID: set B   ");
    EXPECT_EQ(status.text(3), "Mag:  1000 (1:1)   ");
}

// A microscope's file: its resolution becomes the set's when it states one for both
// axes; otherwise the one before stays, and Initial Settings says which it is.
TEST_F(ProjectMenuCommands, NewProjectOnAnImageFileTakesItsResolutionOrKeepsTheOneBefore)
{
    const struct {
        const char* file;
        float resolution;
        const char* source;
    } cases[] = {
        {"grey16.tif", 118.11f, "from the image file"},
        {"dense.jpg", 100.0f, "from the image file"},
        {"plain.png", 55.0f, "kept from the last project"},
        {"rgba.tif", 55.0f, "kept from the last project"}, // a different resolution down than across
    };
    for (const auto& c : cases) {
        set.ImageResolution = 55;
        set.ProjectChanged = false;
        dialogs.clearPrompts();
        dialogs.answerOpenFile(test::fixturePath(c.file)).answerInitialSettings(std::nullopt);
        newProject(doc, services);
        EXPECT_EQ(set.ImagePath, test::fixturePath(c.file));
        EXPECT_NEAR(set.ImageResolution, c.resolution, 1e-4) << c.file;
        const Prompt& settings = dialogs.prompts().back();
        ASSERT_EQ(settings.kind, Prompt::Kind::InitialSettings) << c.file;
        EXPECT_NEAR(settings.settings.imageResolution, c.resolution, 1e-4);
        EXPECT_EQ(settings.settings.resolutionSource, c.source);
    }
}

TEST_F(ProjectMenuCommands, NewProjectOnAnImageCutShortChangesNothing)
{
    set.ImageResolution = 55;
    set.ProjectChanged = false;
    const std::string image = set.ImagePath;
    for (const char* file : {"cut.tif", "cut.jpg"}) {
        dialogs.answerOpenFile(test::fixturePath(file)).answerMessage();
        newProject(doc, services);
        EXPECT_EQ(set.ImagePath, image);
        EXPECT_EQ(set.ImageResolution, 55);
        EXPECT_EQ(set.ChromosomeNumber, 2);
    }
    EXPECT_EQ(messageTexts(),
              (std::vector<std::string>(2, "This image file is incomplete: it ends before its picture does.\n"
                                           "It cannot be opened.")));
    EXPECT_EQ(window.shows(), 0);
}

TEST_F(ProjectMenuCommands, NewProjectOnADamagedImageSaysWhatIsWrongAndChangesNothing)
{
    set.ProjectChanged = false;
    const std::string image = set.ImagePath;
    for (const char* file : {"damaged.jpg", "garbled.png", "wide_colour.tif"}) {
        dialogs.answerOpenFile(test::fixturePath(file)).answerMessage();
        newProject(doc, services);
        EXPECT_EQ(set.ImagePath, image);
        EXPECT_EQ(set.ChromosomeNumber, 2);
    }
    EXPECT_EQ(
        messageTexts(),
        (std::vector<std::string>{
            "This JPEG file is damaged: part of its picture data is missing or corrupt.\nIt cannot be "
            "opened.",
            "This PNG file is damaged: part of its picture data is missing or corrupt.\nIt cannot be opened.",
            "This TIFF file (16384 x 16384 pixels) is stored in a way that needs 2048 MB to read;\n"
            "Karyographer reads no image with more than 1600 MB. Saved at 8 bits per colour, in strips of\n"
            "a few rows each, it can be opened."}));
    EXPECT_EQ(window.shows(), 0);
}

TEST_F(ProjectMenuCommands, AManyPageTiffOpensOnItsFirstPageWithANote)
{
    set.ProjectChanged = false;
    dialogs.answerOpenFile(test::fixturePath("pages.tif")).answerInitialSettings(std::nullopt);
    newProject(doc, services);
    EXPECT_EQ(view.Bitmap.size(), QSize(40, 30));
    ASSERT_FALSE(window.notes.empty());
    EXPECT_EQ(window.notes.back(), "This TIFF file has 2 pages; Karyographer shows and measures the first.");
}

TEST_F(ProjectMenuCommands, AResolutionTypedInInitialSettingsIsTheSetsAndAChange)
{
    set.ImageResolution = 100;
    set.ProjectChanged = false;
    dialogs.answerInitialSettings(InitialSettingsValues{"set A", 1000, 118.11f, {}});
    showInitialSettings(doc, services, false);
    EXPECT_EQ(set.ImageResolution, 118.11f);
    EXPECT_TRUE(set.ProjectChanged);
    dialogs.answerInitialSettings(std::nullopt);
    showInitialSettings(doc, services, false);
    EXPECT_EQ(dialogs.prompts().back().settings.resolutionSource, "entered by hand");
}

TEST_F(ProjectMenuCommands, DroppedFilesOpenAsTheirMenuItemsWouldWithoutTheirDialogs)
{
    const std::pair<const char*, DroppedFile> kinds[] = {
        {"a.KGX", DroppedFile::Project}, {"b.bmp", DroppedFile::Image}, {"c.TIFF", DroppedFile::Image},
        {"d.tif", DroppedFile::Image},   {"e.png", DroppedFile::Image}, {"f.JPG", DroppedFile::Image},
        {"g.jpeg", DroppedFile::Image},  {"h.pnt", DroppedFile::Other}, {"kgx", DroppedFile::Other},
    };
    for (const auto& [name, kind] : kinds)
        EXPECT_EQ(droppedFileKind(name), kind) << name;

    const std::string saved = tempPath("cell01.kgx");
    dialogs.answerSaveFile(saved);
    ASSERT_TRUE(saveProject(doc, services));
    const std::string second = tempPath("cell02.png");
    ASSERT_TRUE(QImage(40, 30, QImage::Format_Grayscale8).save(QString::fromStdString(second)));
    dialogs.clearPrompts();

    // An image: New Project's questions, then its initial settings, and no open dialog.
    set.ProjectChanged = true;
    dialogs.answerMessage(MessageAnswer::No).answerInitialSettings("set B", 500);
    openDroppedFile(doc, services, second);
    ASSERT_EQ(dialogs.prompts().size(), 2u);
    EXPECT_EQ(dialogs.messages().at(0).text, "Save current project?");
    EXPECT_EQ(dialogs.prompts()[1].kind, Prompt::Kind::InitialSettings);
    EXPECT_EQ(set.ImagePath, second);
    EXPECT_EQ(project.ProjectName, "cell02");
    EXPECT_EQ(set.SetID, "set B");

    // A project: Open's question, then the project.
    dialogs.clearPrompts();
    dialogs.answerMessage(MessageAnswer::No);
    openDroppedFile(doc, services, saved);
    ASSERT_EQ(dialogs.prompts().size(), 1u);
    EXPECT_EQ(dialogs.messages().at(0).text, "Do you want to save the\ncurrent project?");
    EXPECT_EQ(set.ProjectPath, saved);
    EXPECT_EQ(set.SetID, "set A");
    EXPECT_EQ(set.Chromosomes[1].TotalLength, 25);

    // Anything else is left alone.
    dialogs.clearPrompts();
    openDroppedFile(doc, services, tempPath("notes.txt"));
    EXPECT_TRUE(dialogs.prompts().empty());
    EXPECT_EQ(set.ProjectPath, saved);
}

using SampleProject = test::CommandFixture;

TEST_F(SampleProject, OpensFromWhereverTheRepositoryIs)
{
    readProject(doc, services, std::string(KG_EXAMPLES_DIR) + "/sample_set.kgx");
    EXPECT_TRUE(dialogs.prompts().empty()); // the files were found beside the project
    EXPECT_TRUE(set.ProjectHasFile);
    EXPECT_EQ(set.ChromosomeNumber, 13);
    EXPECT_EQ(set.PointTypeCount, 2);
    EXPECT_EQ(set.ImagePath, std::string(KG_EXAMPLES_DIR) + "/sample_spread.bmp");
    int centromeres = 0;
    for (int c = 1; c <= 12; ++c)
        centromeres += set.Chromosomes[static_cast<std::size_t>(c)].CentromereMarked;
    EXPECT_EQ(centromeres, 12);
}

} // namespace
} // namespace kg
