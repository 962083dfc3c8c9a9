#include "commands/idiogram_commands.h"

#include "command_fixture.h"
#include "commands/project_commands.h"
#include "storage/project_file.h"
#include "support/fixture_files.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace kg {
namespace {

using test::Prompt;

// Projects in a projects folder, each with the cell bitmap and finished chromosomes of the
// given lengths (pixels) and no events.
class IdiogramCommands : public test::CommandFixture {
protected:
    IdiogramCommands()
    {
        prefs.ProjectsDir = dir.path().toStdString();
        test::writeBytes(tempPath("cell.bmp"), test::fixtureBytes("cell.bmp"));
    }

    std::string writeProject(const std::string& name, const std::vector<float>& lengths)
    {
        MeasuringSet saved;
        installBuiltInPointTypes(saved);
        saved.ImagePath = tempPath("cell.bmp");
        saved.SetID = name;
        saved.PointsFilePath = std::string(projectFormat::none);
        saved.Magnification = 1000;
        saved.ChromosomeNumber = static_cast<int>(lengths.size()) + 1;
        for (std::size_t c = 0; c < lengths.size(); ++c) {
            ChromosomeRecord& record = saved.Chromosomes[c + 1];
            record.TotalLength = lengths[c];
            record.FirstEvent = 1;
            record.LastEvent = 0;
            record.ShortArmFirst = true;
        }
        const std::string path = tempPath(name + ".kgx");
        test::writeBytes(path, encodeProject(saved, nullptr));
        return path;
    }

    // The colour at (x, y) of the idiogram drawn so far.
    QRgb pixel(int x, int y) const { return window.idiogram.picture->image().pixel(x, y); }
    static QRgb cyan() { return qRgb(0, 255, 255); }
};

TEST_F(IdiogramCommands, TheChooserTakesOneNumberInRangeRoundingHalvesToEven)
{
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"0", std::nullopt},
        {"13", std::nullopt},
        {"12.7", std::nullopt},
        {"2.5", 2},
        {"3.5", 4},
        {" 12 ", 12},
        {"1", 1},
        {"1x", std::nullopt},
        {"1 2", std::nullopt},
        {"x", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [text, chosen] : cases)
        EXPECT_EQ(chosenChromosome(text, 12), chosen) << text;
}

TEST_F(IdiogramCommands, DrawNeedsAProjectAndDrawsTheWholeOneInRankOrder)
{
    dialogs.answerMessage();
    drawCommand(doc, services);
    EXPECT_EQ(dialogs.messages().at(0).text, "Please load a project file");

    readProject(doc, services, writeProject("cellA", {100, 300}));
    dialogs.answerChooseDrawing(DrawingChoice{true, true});
    drawCommand(doc, services);
    EXPECT_FALSE(window.idiogramComparison);
    EXPECT_EQ(window.idiogram.shows, 1);
    // Rank order: the 300-pixel chromosome (375 drawn) at x = 30, the other (125) at x = 47.
    EXPECT_EQ(pixel(30, 10 + 375), cyan());
    EXPECT_EQ(pixel(30, 10 + 376), qRgb(255, 255, 255));
    EXPECT_EQ(pixel(47, 10 + 125), cyan());
    EXPECT_EQ(pixel(47, 10 + 126), qRgb(255, 255, 255));
}

TEST_F(IdiogramCommands, AComparisonAsksBeforeTheOpenProjectIsReplaced)
{
    readProject(doc, services, writeProject("cellA", {100, 300}));
    const std::string other = writeProject("cellB", {50});
    set.ProjectChanged = true;
    dialogs.answerChooseDrawing(DrawingChoice{false, true})
        .answerSelectChromosome({ChromosomeChoice::Kind::Draw, 1})
        .answerSelectChromosome({ChromosomeChoice::Kind::OtherProject, 0})
        .answerMessage(MessageAnswer::Cancel);
    drawCommand(doc, services);
    EXPECT_EQ(dialogs.messages().back().text, "Do you want to save the\ncurrent project?");
    EXPECT_TRUE(set.ProjectChanged) << "the open project stays with its work";
    EXPECT_EQ(set.SetID, "cellA");
    EXPECT_TRUE(window.idiogramComparison);

    set.ProjectChanged = false;
    dialogs.clearPrompts();
    dialogs.answerChooseDrawing(DrawingChoice{false, true})
        .answerSelectChromosome({ChromosomeChoice::Kind::OtherProject, 0})
        .answerOpenFile(other)
        .answerSelectChromosome({ChromosomeChoice::Kind::Draw, 1})
        .answerSelectChromosome({ChromosomeChoice::Kind::Finished, 0});
    drawCommand(doc, services);
    EXPECT_EQ(set.SetID, "cellB");
    EXPECT_EQ(dialogs.prompts().at(3).finished, 1);
    EXPECT_EQ(window.idiogram.shows, 1);
}

TEST_F(IdiogramCommands, ABatchDrawsItsEntriesSideBySideAndNamesTheBadOnesInOneMessage)
{
    writeProject("cellA", {100, 300, 80, 90, 120});
    // A batch kept with its projects, away from the projects folder.
    ASSERT_TRUE(QDir(dir.path()).mkpath("batches"));
    const std::string cellB = writeProject("cellB", {50, 60, 70});
    ASSERT_TRUE(QFile::rename(QString::fromStdString(cellB), dir.filePath("batches/cellB.kgx")));
    const std::string batch = tempPath("batches/batch.txt");
    test::writeBytes(batch, "cellA\n2, 5, 9, 0\n\"cellB\"\n3\n0\nmissing\n1\n0\ncellB\nx\n0\n");
    dialogs.answerOpenFile(batch).answerMessage();
    drawBatch(doc, services);

    const std::vector<Message> messages = dialogs.messages();
    ASSERT_EQ(messages.size(), 1u);
    const std::string missing = QDir::toNativeSeparators(dir.filePath("missing.kgx")).toStdString() + " or " +
                                QDir::toNativeSeparators(dir.filePath("batches/missing.kgx")).toStdString();
    EXPECT_EQ(messages[0].text,
              "These lines of the batch file " + batch +
                  " could not be drawn:\n"
                  "Line 1: project cellA has no chromosome 9 (it has 5).\n"
                  "Line 6: the project missing was not found (" +
                  missing +
                  ").\n"
                  "Line 10: \"x\" in the entry of project cellB is not a chromosome number.");
    // Chromosomes 2 and 5 of cellA and 3 of cellB, 500 pixels each, at x = 30, 47 and 64.
    for (const int x : {30, 47, 64}) {
        EXPECT_EQ(pixel(x, 510), cyan()) << x;
        EXPECT_EQ(pixel(x, 511), qRgb(255, 255, 255)) << x;
    }
    EXPECT_EQ(pixel(81, 510), qRgb(255, 255, 255)) << "nothing drawn for a bad entry";
    EXPECT_EQ(window.idiogram.shows, 1);
}

TEST_F(IdiogramCommands, SaveAsWritesTheWholePictureAsABitmapOrAsItsNameSays)
{
    RecordedPicture picture;
    picture.line({10, 10}, {10, 700}, colors::red);
    project.ProjectName = "cellA";
    const std::string bitmap = tempPath("idiogram.bmp");
    dialogs.answerSaveFile(bitmap);
    EXPECT_EQ(saveIdiogramAs(doc, services, picture), bitmap) << "the name Save then writes under";
    const FileDialogRequest& request = dialogs.prompts().back().file;
    EXPECT_EQ(request.title, "Choose a folder and enter a name for this idiogram:");
    EXPECT_EQ(request.presetName, "cellA");
    EXPECT_EQ(request.filter, "Windows bitmap file (*.bmp)|*.bmp|SVG drawing (*.svg)|*.svg|"
                              "PDF document (*.pdf)|*.pdf|PNG image (*.png)|*.png|All files (*.*)|*.*");
    EXPECT_TRUE(request.confirmOverwrite);
    EXPECT_EQ(QImage(QString::fromStdString(bitmap), "BMP").size(), QSize(603, 701));

    // Any other name is a bitmap still, whatever it ends in.
    const std::string unnamed = tempPath("idiogram.picture");
    dialogs.answerSaveFile(unnamed);
    saveIdiogramAs(doc, services, picture);
    EXPECT_EQ(QImage(QString::fromStdString(unnamed), "BMP").size(), QSize(603, 701));

    const std::string drawing = tempPath("idiogram.svg");
    dialogs.answerSaveFile(drawing);
    saveIdiogramAs(doc, services, picture);
    EXPECT_NE(test::fileBytes(drawing).find("viewBox=\"0 0 159.544 185.473\""), std::string::npos)
        << "603 x 701 pixels at 96 per inch, in mm";
}

} // namespace
} // namespace kg
