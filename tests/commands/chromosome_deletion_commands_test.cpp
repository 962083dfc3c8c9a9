#include "commands/chromosome_deletion_commands.h"

#include "command_fixture.h"
#include "commands/measurement_commands.h"
#include "commands/project_menu_commands.h"
#include "model/completion.h"
#include "model/point_marking.h"
#include "model/tracing.h"
#include "reports/measurement_text.h"
#include "storage/project_file.h"
#include "support/temporary_folder.h"

#include <QFile>
#include <gtest/gtest.h>

namespace kg {
namespace {

// An open project with three finished chromosomes of 25, 40 and 15 pixels, the last two
// with their centromeres, and the measurements window showing.
class ChromosomeDeletionCommands : public test::CommandFixture {
protected:
    ChromosomeDeletionCommands()
    {
        openMeasuredProject("cell.bmp");
        set.ImageResolution = 10; // with magnification 1000, a micrometre a pixel
        trace(10, 15, 25);
        trace(20, 5, 10);
        measurementsCommand(doc, services);
    }

    void trace(double x, double first, double second)
    {
        traceClick(measuring, MouseButton::Left, {}, {}, {x, 0});
        traceClick(measuring, MouseButton::Left, {}, {}, {x, first});
        markCentromere(measuring);
        traceClick(measuring, MouseButton::Left, {}, {}, {x, first + second});
        finishCommand(measuring);
    }

    std::vector<float> lengths(const MeasuringSet& of) const
    {
        std::vector<float> result;
        for (int n = 1; n <= of.finishedChromosomes(); ++n)
            result.push_back(of.Chromosomes[static_cast<std::size_t>(n)].TotalLength);
        return result;
    }

    std::string encoded() const { return encodeProject(set, nullptr); }

    // Runs a command as the main window does, and follows the open project afterwards.
    void run(void (*command)(Document&, Services&))
    {
        command(doc, services);
        followDeletion(doc, menus);
        refreshMeasurements(doc, window.measurementsTable);
    }
};

TEST_F(ChromosomeDeletionCommands, DeletedChromosomeIsNotSavedAndTheOthersKeepTheirLengths)
{
    EXPECT_FALSE(menus.item("mnuUndoDelete").enabled);
    dialogs.answerInput(std::string("4")).answerInput(std::string("2")).answerMessage(MessageAnswer::Yes);
    run(deleteChromosomeCommand);
    EXPECT_EQ(dialogs.prompts().at(0).prompt, "Which chromosome do you want to delete? (1 to 3)");
    EXPECT_EQ(dialogs.messages().back().title, "Delete Chromosome");
    EXPECT_EQ(
        dialogs.messages().back().text,
        "Delete chromosome 2 with its points and marks?\nThe chromosomes after it move down one number.");
    EXPECT_TRUE(menus.item("mnuUndoDelete").enabled);
    const std::vector<MeasurementRow>& rows = window.measurementsTable.table.value().rows;
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].number, 2);
    EXPECT_DOUBLE_EQ(rows[1].length, 15); // the former chromosome 3, in micrometres
    EXPECT_EQ(window.measurementsTable.table->unit, LengthUnit::Micrometres);

    const std::string path = tempPath("deleted.kgx");
    dialogs.answerSaveFile(path);
    ASSERT_TRUE(saveProject(doc, services));
    // Saving is no change: the deletion can still be undone after it.
    followDeletion(doc, menus);
    EXPECT_TRUE(menus.item("mnuUndoDelete").enabled);

    const MeasuringSet reopened = readProjectSet(path);
    EXPECT_EQ(lengths(reopened), (std::vector<float>{25, 15}));
    EXPECT_EQ(reopened.TraceEventCount, 1);
    for (int i = 1; i <= reopened.markCount(); ++i)
        EXPECT_LE(reopened.Marks[static_cast<std::size_t>(i)].Chromosome, 2);
}

TEST_F(ChromosomeDeletionCommands, UndoDeleteRestoresTheProjectBytesOnce)
{
    const std::string before = encoded();
    window.highlighted = 1; // the row highlighted in the table is taken without asking
    dialogs.answerMessage(MessageAnswer::No);
    run(deleteChromosomeCommand);
    EXPECT_EQ(encoded(), before);
    EXPECT_FALSE(menus.item("mnuUndoDelete").enabled);

    dialogs.answerMessage(MessageAnswer::Yes);
    run(deleteChromosomeCommand);
    EXPECT_EQ(lengths(set), (std::vector<float>{40, 15}));
    EXPECT_NE(encoded(), before);

    run(undoDeleteCommand);
    EXPECT_EQ(encoded(), before);
    EXPECT_EQ(lengths(set), (std::vector<float>{25, 40, 15}));
    EXPECT_EQ(window.measurementsTable.table.value().rows.size(), 3u);
    EXPECT_FALSE(menus.item("mnuUndoDelete").enabled);

    dialogs.answerMessage();
    run(undoDeleteCommand);
    EXPECT_EQ(dialogs.messages().back().title, "Can't undo");
    EXPECT_EQ(encoded(), before);
}

TEST_F(ChromosomeDeletionCommands, TheNextChangeEndsUndoDelete)
{
    window.highlighted = 3;
    dialogs.answerMessage(MessageAnswer::Yes);
    run(deleteChromosomeCommand);
    ASSERT_TRUE(menus.item("mnuUndoDelete").enabled);
    trace(30, 4, 4);
    followDeletion(doc, menus);
    EXPECT_FALSE(menus.item("mnuUndoDelete").enabled);
    dialogs.answerMessage();
    run(undoDeleteCommand);
    EXPECT_EQ(lengths(set), (std::vector<float>{25, 40, 8}));
}

TEST_F(ChromosomeDeletionCommands, RefusedWhileAChromosomeIsTraced)
{
    traceClick(measuring, MouseButton::Left, {}, {}, {40, 0});
    dialogs.answerMessage();
    run(deleteChromosomeCommand);
    EXPECT_EQ(dialogs.messages().back().text,
              "Please finish the chromosome you are tracing before you delete one.");
    EXPECT_EQ(set.finishedChromosomes(), 3);
}

TEST_F(ChromosomeDeletionCommands, ExportWritesTheTableAsCsv)
{
    const std::string path = tempPath("table.csv");
    dialogs.answerSaveFile(path);
    exportMeasurements(doc, services);
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().toStdString(), measurementsCsv(measurementTable(set)));
}

} // namespace
} // namespace kg
