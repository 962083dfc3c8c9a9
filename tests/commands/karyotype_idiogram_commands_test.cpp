#include "commands/karyotype_idiogram_commands.h"

#include "command_fixture.h"
#include "commands/project_commands.h"
#include "storage/project_file.h"

#include <QImage>
#include <gtest/gtest.h>

namespace kg {
namespace {

// The karyotype idiogram window as the commands see it, keeping what it was last shown.
class FakeKaryotypeIdiogramHost : public KaryotypeIdiogramHost {
public:
    std::string title() const override { return typedTitle; }
    bool relative() const override { return relativeChecked; }
    std::vector<std::size_t>& groupOrder() override { return order; }
    std::vector<AddedKaryotype>& addedKaryotypes() override { return added; }
    std::optional<std::size_t> chosenAddedKaryotype() const override { return chosen; }
    void showWindow() override { shown = true; }
    void showFigure(const KaryotypeIdiogramLayout& shownLayout) override
    {
        layout = shownLayout;
        error.reset();
    }
    void showError(const std::string& text) override
    {
        error = text;
        layout.reset();
    }

    std::string typedTitle;
    bool relativeChecked = false;
    std::vector<std::size_t> order;
    std::vector<AddedKaryotype> added;
    std::optional<std::size_t> chosen;
    bool shown = false;
    std::optional<KaryotypeIdiogramLayout> layout;
    std::optional<std::string> error;
};

// Projects of finished chromosomes (long and short arm in µm, one a pixel) beside the cell bitmap.
class KaryotypeIdiogramCommands : public test::CommandFixture {
protected:
    KaryotypeIdiogramCommands()
    {
        prefs.ProjectsDir = dir.path().toStdString();
        test::writeBytes(tempPath("cell.bmp"), test::fixtureBytes("cell.bmp"));
    }

    std::string writeProject(const std::string& name, const std::vector<std::pair<float, float>>& chromosomes)
    {
        MeasuringSet saved;
        installBuiltInPointTypes(saved);
        saved.ImagePath = tempPath("cell.bmp");
        saved.SetID = name;
        saved.PointsFilePath = std::string(projectFormat::none);
        saved.Magnification = 1000;
        saved.ImageResolution = 10;
        saved.ChromosomeNumber = static_cast<int>(chromosomes.size()) + 1;
        for (std::size_t c = 0; c < chromosomes.size(); ++c) {
            ChromosomeRecord& record = saved.Chromosomes[c + 1];
            const auto [longArm, shortArm] = chromosomes[c];
            record.TotalLength = longArm + shortArm;
            record.CentromereMarked = 1;
            record.CentromerePos = shortArm;
            record.ShortArmFirst = true;
            record.ShortEu = shortArm;
            record.LongEu = longArm;
            record.FirstEvent = 1;
            record.LastEvent = 0;
        }
        const std::string path = tempPath(name + ".kgx");
        test::writeBytes(path, encodeProject(saved, nullptr));
        return path;
    }
    // A long median pair (chromosomes 3 and 4) and a short subtelocentric one.
    std::string twoPairs(const std::string& name)
    {
        return writeProject(name, {{80, 20}, {80, 20}, {150, 150}, {150, 150}});
    }

    const KaryotypeIdiogramLayout& figure() const
    {
        EXPECT_FALSE(host.error) << *host.error;
        return host.layout.value();
    }

    FakeKaryotypeIdiogramHost host;
};

TEST_F(KaryotypeIdiogramCommands, DrawsTheKaryotypeWindowsCellsInItsOrder)
{
    dialogs.answerMessage();
    karyotypeIdiogramCommand(doc, services, host, {});
    EXPECT_EQ(dialogs.messages().at(0).text, "Please load a project file");
    EXPECT_FALSE(host.shown);

    readProject(doc, services, twoPairs("cellA"));
    window.karyotypes.added.push_back({twoPairs("cellB"), readProjectSet(tempPath("cellB.kgx"))});
    karyotypeIdiogramCommand(doc, services, host, {1, 0});
    EXPECT_TRUE(host.shown);
    ASSERT_EQ(figure().rows.size(), 1u);
    const std::vector<IdiogramBar>& bars = figure().rows[0].bars;
    ASSERT_EQ(bars.size(), 2u);
    // The short pair first, as the window showed it; 300 µm are 40 mm.
    EXPECT_EQ(bars[0].group, 2);
    EXPECT_NEAR(bars[0].bottom - bars[0].top, 100 * 40.0 / 300, 1e-6);
    EXPECT_NEAR(bars[1].bottom - bars[1].top, 40.0, 1e-6);
    EXPECT_EQ(figure().rows[0].whiskers.size(), 4u) << "four chromosomes a group";

    // The window's ploidy makes the groups.
    window.karyotypes.chosenPloidy = 4;
    karyotypeIdiogramCommand(doc, services, host, {});
    ASSERT_EQ(figure().rows[0].bars.size(), 1u);
}

TEST_F(KaryotypeIdiogramCommands, AddKaryotypeMakesARowOfProjectsChosenOneAfterAnother)
{
    readProject(doc, services, twoPairs("cellA"));
    karyotypeIdiogramCommand(doc, services, host, {});
    const std::string b1 = writeProject("b1", {{40, 40}, {40, 40}, {30, 10}, {30, 10}});
    const std::string b2 = writeProject("b2", {{42, 38}, {38, 42}, {28, 12}, {32, 8}});
    dialogs.answerOpenFile(b1).answerOpenFile(b2).answerOpenFile(std::nullopt).answerInput("Species B");
    addIdiogramKaryotype(doc, services, host);
    ASSERT_EQ(host.added.size(), 1u);
    EXPECT_EQ(host.added[0].label, "Species B");
    EXPECT_EQ(host.added[0].cells.size(), 2u);
    EXPECT_EQ(dialogs.prompts()[0].file.title, "Add a karyotype: the project file of its first cell:");
    EXPECT_EQ(dialogs.prompts()[1].file.title, "Add another cell to this karyotype (Cancel when done):");
    ASSERT_EQ(figure().rows.size(), 2u);
    // Both rows on the scale of the longest bar over both.
    EXPECT_NEAR(figure().rows[1].bars[0].bottom - figure().rows[1].bars[0].top, 80 * 40.0 / 300, 1e-6);

    // A cell that does not fit the others refuses the whole row.
    const std::string three = writeProject("three", {{10, 10}, {10, 10}, {9, 9}, {9, 9}, {8, 8}, {8, 8}});
    dialogs.answerOpenFile(b1)
        .answerOpenFile(three)
        .answerOpenFile(std::nullopt)
        .answerInput("")
        .answerMessage();
    addIdiogramKaryotype(doc, services, host);
    EXPECT_EQ(host.added.size(), 1u);
    EXPECT_TRUE(dialogs.messages().back().text.starts_with("This karyotype cannot be added:\n"))
        << dialogs.messages().back().text;

    host.chosen = 0;
    removeIdiogramKaryotype(doc, services, host);
    EXPECT_TRUE(host.added.empty());
    EXPECT_EQ(figure().rows.size(), 1u);
}

TEST_F(KaryotypeIdiogramCommands, SaveWritesTheFormatTheNameEndsIn)
{
    readProject(doc, services, twoPairs("cellA"));
    host.typedTitle = "Cell A";
    const std::string pdf = tempPath("figure.pdf");
    dialogs.answerSaveFile(pdf);
    saveKaryotypeIdiogram(doc, services, host);
    const FileDialogRequest& request = dialogs.prompts().back().file;
    EXPECT_EQ(request.presetName, "cellA idiogram.pdf");
    EXPECT_TRUE(request.confirmOverwrite);
    EXPECT_TRUE(test::fileBytes(pdf).starts_with("%PDF"));

    const std::string png = tempPath("figure.png");
    dialogs.answerSaveFile(png);
    saveKaryotypeIdiogram(doc, services, host);
    EXPECT_EQ(QImage(QString::fromStdString(png)).dotsPerMeterX(), 11811) << "300 dpi";

    const std::string unnamed = tempPath("figure");
    dialogs.answerSaveFile(unnamed).answerMessage();
    saveKaryotypeIdiogram(doc, services, host);
    EXPECT_EQ(dialogs.messages().back().text, "Please end the name in .pdf, .svg, .png or .tif: " + unnamed);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(unnamed)));
}

} // namespace
} // namespace kg
