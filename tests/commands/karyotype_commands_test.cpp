#include "commands/karyogram_commands.h"
#include "commands/karyotype_commands.h"
#include "commands/karyotype_pairing.h"

#include "command_fixture.h"
#include "commands/project_commands.h"
#include "commands/report_error.h"
#include "reports/karyotype_export.h"
#include "storage/groups_file.h"
#include "storage/project_file.h"
#include "support/file_size_limit.h"
#include "support/temporary_folder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace kg {
namespace {

// A chromosome as traced: its long and short arm in pixels.
struct Arms {
    float longArm;
    float shortArm;
};

// Projects in a temporary folder with the cell bitmap, a scale of one micrometre a pixel
// and finished chromosomes with their centromeres marked.
class KaryotypeCommands : public test::CommandFixture {
protected:
    KaryotypeCommands()
    {
        prefs.ProjectsDir = dir.path().toStdString();
        test::writeBytes(tempPath("cell.bmp"), test::fixtureBytes("cell.bmp"));
    }

    std::string writeProject(const std::string& name, const std::vector<Arms>& chromosomes,
                             float magnification = 1000)
    {
        MeasuringSet saved;
        installBuiltInPointTypes(saved);
        saved.ImagePath = tempPath("cell.bmp");
        saved.SetID = name;
        saved.PointsFilePath = std::string(projectFormat::none);
        saved.Magnification = magnification;
        saved.ImageResolution = 10;
        saved.ChromosomeNumber = static_cast<int>(chromosomes.size()) + 1;
        for (std::size_t c = 0; c < chromosomes.size(); ++c) {
            ChromosomeRecord& record = saved.Chromosomes[c + 1];
            record.TotalLength = chromosomes[c].longArm + chromosomes[c].shortArm;
            record.CentromereMarked = 1;
            record.CentromerePos = chromosomes[c].shortArm;
            record.ShortArmFirst = true;
            record.ShortEu = chromosomes[c].shortArm;
            record.LongEu = chromosomes[c].longArm;
            record.FirstEvent = 1;
            record.LastEvent = 0;
        }
        const std::string path = tempPath(name + ".kgx");
        test::writeBytes(path, encodeProject(saved, nullptr));
        return path;
    }

    // Two pairs: a long median one (chromosomes 3 and 4) and a short subtelocentric one.
    std::string twoPairs(const std::string& name)
    {
        return writeProject(name, {{80, 20}, {80, 20}, {150, 150}, {150, 150}});
    }

    const KaryotypeResult& shown() const
    {
        EXPECT_FALSE(window.karyotypes.error) << *window.karyotypes.error;
        return window.karyotypes.result.value();
    }
};

TEST_F(KaryotypeCommands, NeedsAProjectAndShowsTheOpenOnesGroups)
{
    EXPECT_FALSE(menus.item("mnuKaryotype").visible);
    dialogs.answerMessage();
    karyotypeCommand(doc, services);
    EXPECT_EQ(dialogs.messages().at(0).text, "Please load a project file");
    EXPECT_FALSE(window.karyotypes.shown);

    const std::string path = twoPairs("cellA");
    readProject(doc, services, path);
    EXPECT_TRUE(menus.item("mnuKaryotype").visible);
    karyotypeCommand(doc, services);
    EXPECT_TRUE(window.karyotypes.shown);
    const KaryotypeResult& result = shown();
    ASSERT_EQ(result.cells.size(), 1u);
    EXPECT_FALSE(result.summary);
    const CellKaryotype& cell = result.cells[0];
    EXPECT_EQ(cell.file, path);
    ASSERT_EQ(cell.groups.size(), 2u);
    EXPECT_EQ(cell.groups[0].chromosomes, (std::vector<int>{3, 4}));
    EXPECT_EQ(cell.groups[0].centromereClass, CentromereClass::M);
    EXPECT_EQ(cell.groups[1].chromosomes, (std::vector<int>{1, 2}));
    EXPECT_EQ(cell.groups[1].centromereClass, CentromereClass::st);

    // The window's ploidy is the one analysed.
    window.karyotypes.chosenPloidy = 4;
    refreshKaryotype(doc, window.karyotypes);
    ASSERT_EQ(shown().cells[0].groups.size(), 1u);
    EXPECT_EQ(shown().cells[0].groups[0].chromosomes.size(), 4u);
}

TEST_F(KaryotypeCommands, AnAddedCellIsReadBesideTheOpenProjectWhichStaysOpen)
{
    const std::string first = twoPairs("cellA");
    readProject(doc, services, first);
    karyotypeCommand(doc, services);
    const std::string second = twoPairs("cellB");
    dialogs.answerOpenFile(second);
    addKaryotypeCell(doc, services);

    EXPECT_EQ(set.SetID, "cellA");
    EXPECT_EQ(set.ProjectPath, first);
    ASSERT_EQ(window.karyotypes.added.size(), 1u);
    EXPECT_EQ(window.karyotypes.added[0].set.SetID, "cellB");
    const KaryotypeResult& result = shown();
    ASSERT_EQ(result.cells.size(), 2u);
    EXPECT_EQ(result.cells[1].file, second);
    ASSERT_TRUE(result.summary);
    EXPECT_EQ(result.summary->groups.size(), 2u);

    // What is not a project is told and added to nothing; a cancel adds nothing.
    const std::string notAProject = tempPath("notes.kgx");
    test::writeBytes(notAProject, "just some notes");
    dialogs.answerOpenFile(notAProject).answerMessage().answerOpenFile(std::nullopt);
    addKaryotypeCell(doc, services);
    addKaryotypeCell(doc, services);
    EXPECT_EQ(dialogs.messages().back().text, "This file cannot be read as a project file: " + notAProject);
    EXPECT_EQ(window.karyotypes.added.size(), 1u);
}

// A cell taken in that cannot be analysed would blank the whole table: it is refused with
// its file and reason, and the cells there are stay; an added cell can be taken out again.
TEST_F(KaryotypeCommands, AProjectThatCannotBeAnalysedIsRefusedAndAnAddedCellRemoved)
{
    readProject(doc, services, twoPairs("cellA"));
    karyotypeCommand(doc, services);
    const std::string second = twoPairs("cellB");
    dialogs.answerOpenFile(second);
    addKaryotypeCell(doc, services);
    ASSERT_EQ(shown().cells.size(), 2u);

    const std::string unscaled = writeProject("unscaled", {{80, 20}, {80, 20}}, -1);
    const std::string onePair = writeProject("onePair", {{80, 20}, {80, 20}});
    dialogs.answerOpenFile(unscaled).answerMessage().answerOpenFile(onePair).answerMessage();
    addKaryotypeCell(doc, services);
    addKaryotypeCell(doc, services);
    const std::vector<Message> messages = dialogs.messages();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].text,
              "The project " + unscaled + " cannot be added as a cell:\nThe project has no magnification.");
    EXPECT_EQ(messages[1].text.rfind("The project " + onePair + " cannot be added as a cell:\n", 0), 0u);
    EXPECT_NE(messages[1].text.find("onePair"), messages[1].text.rfind("onePair")) << "the reason names it";
    ASSERT_EQ(window.karyotypes.added.size(), 1u);
    EXPECT_EQ(shown().cells.size(), 2u);

    window.karyotypes.chosen = std::nullopt;
    removeKaryotypeCell(doc, services);
    EXPECT_EQ(window.karyotypes.added.size(), 1u) << "nothing chosen";
    window.karyotypes.chosen = 0;
    removeKaryotypeCell(doc, services);
    EXPECT_TRUE(window.karyotypes.added.empty());
    EXPECT_EQ(shown().cells.size(), 1u);
}

TEST_F(KaryotypeCommands, WhatCannotBeAnalysedIsShownInTheWindowAsItsMessage)
{
    readProject(doc, services, twoPairs("cellA"));
    karyotypeCommand(doc, services);

    struct Case {
        const char* name;
        std::vector<Arms> chromosomes;
        float magnification;
    };
    const Case cases[] = {
        {"unscaled", {{80, 20}, {80, 20}, {150, 150}, {150, 150}}, -1},
        {"onePair", {{80, 20}, {80, 20}}, 1000},
    };
    for (const Case& c : cases) {
        window.karyotypes.added = {
            AddedCell{c.name, readProjectSet(writeProject(c.name, c.chromosomes, c.magnification))}};
        refreshKaryotype(doc, window.karyotypes);
        ASSERT_TRUE(window.karyotypes.error) << c.name;
        EXPECT_FALSE(window.karyotypes.error->empty()) << c.name;
        EXPECT_FALSE(window.karyotypes.result) << c.name;
    }
    EXPECT_NE(window.karyotypes.error->find("onePair"), std::string::npos) << *window.karyotypes.error;

    // Export tells the same message and asks for no file.
    dialogs.answerMessage();
    exportKaryotype(doc, services);
    EXPECT_EQ(dialogs.messages().back().text, *window.karyotypes.error);

    // A closed project leaves the window saying so.
    project.ImageOpen = false;
    refreshKaryotype(doc, window.karyotypes);
    EXPECT_EQ(window.karyotypes.error, "Please load a project file");
}

TEST_F(KaryotypeCommands, ExportWritesCsvOrAWorkbookAfterTheChosenName)
{
    readProject(doc, services, twoPairs("cellA"));
    karyotypeCommand(doc, services);
    const std::vector<CellKaryotype> cells = shown().cells;

    const std::string csv = tempPath("karyotype.CSV");
    dialogs.answerSaveFile(csv);
    exportKaryotype(doc, services);
    EXPECT_EQ(test::fileBytes(csv), karyotypeCsv(cells));
    const test::Prompt& asked = dialogs.prompts().back();
    EXPECT_NE(asked.file.filter.find("*.csv"), std::string::npos);
    EXPECT_NE(asked.file.filter.find("*.xlsx"), std::string::npos);
    EXPECT_EQ(asked.file.presetName, "cellA karyotype.xlsx");

    const std::string workbook = tempPath("karyotype.xlsx");
    dialogs.answerSaveFile(workbook);
    exportKaryotype(doc, services);
    EXPECT_EQ(test::fileBytes(workbook).substr(0, 2), "PK");

    dialogs.answerSaveFile(std::nullopt);
    exportKaryotype(doc, services);
    EXPECT_TRUE(dialogs.allAnswered());
}

// Either file, the workbook made in a temporary folder first: a write beyond the file-size
// limit ends neither the program nor the old file, says why, and leaves no temporary file.
TEST_F(KaryotypeCommands, AnExportThatCannotBeWrittenSaysWhyAndKeepsTheOldFile)
{
    readProject(doc, services, twoPairs("cellA"));
    for (const char* name : {"old.xlsx", "old.csv"}) {
        SCOPED_TRACE(name);
        const std::string path = tempPath(name);
        test::writeBytes(path, "the old file");
        const QStringList before =
            QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        dialogs.clearPrompts();
        dialogs.answerSaveFile(path).answerMessage();
        const test::TemporaryFolder temporaries;
        {
            const test::FileSizeLimit limit(10); // less than either file
            runTrapped(services.prompts, "frmKaryotype", [&] { exportKaryotype(doc, services); });
        }

        ASSERT_EQ(dialogs.messages().size(), 1u);
        const std::string text = dialogs.messages()[0].text;
        EXPECT_TRUE(text.starts_with("Form 'frmKaryotype' caused an error:  75\n")) << text;
        EXPECT_TRUE(text.ends_with("\nCould not save " + path + ": File too large")) << text;
        EXPECT_EQ(test::fileBytes(path), "the old file");
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
        EXPECT_EQ(temporaries.entries(), QStringList{});
    }
}

// Homologues condensed unevenly: by rank 1 (100), 2 (95), 3 (90), 4 (85), but 1 and 3 share
// CI 45 and 2 and 4 CI 25, so consecutive ranks pair them wrongly.
TEST_F(KaryotypeCommands, PairingByHandIsKeptBesideTheProjectAndLoadedWithIt)
{
    const std::string path =
        writeProject("uneven", {{55, 45}, {71.25f, 23.75f}, {49.5f, 40.5f}, {63.75f, 21.25f}});
    const std::string groupsPath = groupsFilePath(path);
    readProject(doc, services, path);
    karyotypeCommand(doc, services);
    KaryotypeHost& host = window.karyotypes;
    const auto groups = [this] {
        std::vector<std::vector<int>> members;
        for (const HomologueGroup& group : shown().cells.at(0).groups)
            members.push_back(group.chromosomes);
        return members;
    };
    EXPECT_EQ(groups(), (std::vector<std::vector<int>>{{1, 2}, {3, 4}}));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(groupsPath)));

    suggestHomologues(doc, host);
    EXPECT_EQ(groups(), (std::vector<std::vector<int>>{{1, 3}, {2, 4}}));
    EXPECT_TRUE(shown().cells[0].paired);
    EXPECT_NE(test::fileBytes(groupsPath).find("\n1 3\n2 4\n"), std::string::npos);

    // Swap two of different groups; the same group or an unknown number change nothing.
    swapHomologues(doc, host, 3, 4);
    EXPECT_EQ(groups(), (std::vector<std::vector<int>>{{1, 4}, {2, 3}}));
    swapHomologues(doc, host, 1, 4);
    swapHomologues(doc, host, 1, 9);
    EXPECT_EQ(groups(), (std::vector<std::vector<int>>{{1, 4}, {2, 3}}));
    // The karyogram sets side by side the homologues the window shows.
    refreshKaryogram(doc, window.karyograms, host);
    ASSERT_TRUE(window.karyograms.karyogram) << window.karyograms.error.value_or("");
    std::vector<std::vector<int>> drawn;
    for (const KaryogramGroup& group : window.karyograms.karyogram->groups) {
        drawn.emplace_back();
        for (const KaryogramStrip& strip : group.strips)
            drawn.back().push_back(strip.chromosome);
    }
    EXPECT_EQ(drawn, groups());

    // Opened again, the project brings its pairing.
    host.pairing() = PairingState{};
    refreshKaryotype(doc, host);
    EXPECT_EQ(groups(), (std::vector<std::vector<int>>{{1, 4}, {2, 3}}));

    // Moved into another group, then out into a group of its own.
    moveHomologue(doc, host, 4, 1);
    EXPECT_EQ(groups(), (std::vector<std::vector<int>>{{1}, {2, 3, 4}})); // by mean length, 100 before 90
    EXPECT_EQ(shown().cells[0].remainderNote, "Group 1 has 1 chromosome, group 2 has 3 chromosomes, not 2.");
    moveHomologue(doc, host, 3, 2);
    EXPECT_EQ(groups().size(), 3u);

    automaticHomologues(doc, host);
    EXPECT_EQ(groups(), (std::vector<std::vector<int>>{{1, 2}, {3, 4}}));
    EXPECT_FALSE(shown().cells[0].paired);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(groupsPath)));
    // The project file is never touched by pairing.
    EXPECT_EQ(test::fileBytes(path), encodeProject(readProjectSet(path), nullptr));
}

TEST_F(KaryotypeCommands, AGroupsFileThatDoesNotFitIsSetAsideWithItsReason)
{
    const std::string path = twoPairs("cellA");
    const std::string groupsPath = groupsFilePath(path);
    const struct {
        std::string text;
        std::string reason;
    } cases[] = {
        {"1 2\n3 x\n", "line 2: \"x\" is not a chromosome number"},
        {"1 2\n3 5\n", "chromosome 5 is not in the project (removed?)"},
        {"1 2\n", "chromosome 3 is in no group (added since?)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        test::writeBytes(groupsPath, c.text);
        QFile::remove(QString::fromStdString(groupsPath + ".unfit"));
        readProject(doc, services, path);
        window.karyotypes.pairing() = PairingState{};
        karyotypeCommand(doc, services);
        EXPECT_FALSE(shown().cells[0].paired);
        const std::vector<std::string>& notes = window.karyotypes.pairing().notes;
        ASSERT_EQ(notes.size(), 1u);
        EXPECT_NE(notes[0].find(c.reason), std::string::npos) << notes[0];
        EXPECT_NE(notes[0].find("set aside as " + groupsPath + ".unfit"), std::string::npos) << notes[0];
        EXPECT_FALSE(QFile::exists(QString::fromStdString(groupsPath)));
        EXPECT_EQ(test::fileBytes(groupsPath + ".unfit"), c.text) << "nothing is lost";
    }

    // A pairing made and then outgrown: a chromosome measured anew sets its file aside.
    QFile::remove(QString::fromStdString(groupsPath + ".unfit"));
    swapHomologues(doc, window.karyotypes, 1, 3);
    ASSERT_TRUE(QFile::exists(QString::fromStdString(groupsPath)));
    doc.set.Chromosomes[2].LongEu += 1;
    refreshKaryotype(doc, window.karyotypes);
    EXPECT_FALSE(shown().cells[0].paired);
    ASSERT_EQ(window.karyotypes.pairing().notes.size(), 1u);
    EXPECT_NE(window.karyotypes.pairing().notes[0].find("chromosome 2 was measured anew"), std::string::npos);
    EXPECT_TRUE(QFile::exists(QString::fromStdString(groupsPath + ".unfit")));
}

// A project without a file keeps its pairing in the window; saved, under whatever name, the
// project gets it beside it. Another project does not inherit it.
TEST_F(KaryotypeCommands, APairingWaitsForTheProjectsFileAndFollowsSaveAs)
{
    const std::string path = twoPairs("cellA");
    readProject(doc, services, path);
    doc.set.ProjectHasFile = false;
    karyotypeCommand(doc, services);
    swapHomologues(doc, window.karyotypes, 1, 3);
    EXPECT_TRUE(shown().cells[0].paired);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(groupsFilePath(path))));
    EXPECT_EQ(window.karyotypes.pairing().notes,
              std::vector<std::string>{"The pairing is kept beside the project once the project is saved."});

    // Saved as another name: the pairing goes with it.
    doc.set.ProjectHasFile = true;
    doc.set.ProjectPath = tempPath("renamed.kgx");
    refreshKaryotype(doc, window.karyotypes);
    EXPECT_TRUE(shown().cells[0].paired);
    EXPECT_TRUE(window.karyotypes.pairing().notes.empty());
    const std::optional<GroupsFileContent> saved = readGroupsFile(groupsFilePath(tempPath("renamed.kgx")));
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->pairing.groups, (HomologuePairing{{1, 4}, {3, 2}}));

    // A project of other chromosomes starts from consecutive ranks.
    readProject(doc, services, writeProject("other", {{60, 20}, {61, 20}, {90, 90}, {91, 90}}));
    refreshKaryotype(doc, window.karyotypes);
    EXPECT_FALSE(shown().cells[0].paired);
    EXPECT_TRUE(window.karyotypes.pairing().notes.empty());
}

} // namespace
} // namespace kg
