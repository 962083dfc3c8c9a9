#include "ui/frm_karyotype.h"

#include "shown_main_window.h"
#include "support/scripted_dialogs.h"
#include "support/user_locale.h"
#include "ui/image_view.h"
#include "ui/main_window.h"
#include "ui/menu_binder.h"

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace kg {
namespace {

HomologueGroup group(int firstRank, std::vector<int> chromosomes, double L, double S, CentromereClass c)
{
    HomologueGroup g;
    g.firstRank = firstRank;
    g.lastRank = firstRank + static_cast<int>(chromosomes.size()) - 1;
    g.chromosomes = std::move(chromosomes);
    g.L = L;
    g.S = S;
    g.C = L + S;
    g.r = L / S;
    g.CI = 100 * S / g.C;
    g.centromereClass = c;
    return g;
}

// Two groups whose lengths sort differently as numbers and as texts (10.25 and 9.50).
CellKaryotype cell(const std::string& file, CentromereClass secondClass = CentromereClass::sm)
{
    CellKaryotype k;
    k.file = file;
    k.groups = {group(1, {2, 4}, 5.5, 4.75, CentromereClass::m), group(3, {1, 3}, 7, 2.5, secondClass)};
    k.groups[0].RL = 51.9;
    k.groups[1].RL = 48.1;
    k.formula = "2n = 4 = 2m + 2sm";
    k.stebbins = "1A";
    k.excluded = {5};
    k.indices[static_cast<std::size_t>(KaryotypeIndex::TF)] = 36.75;
    return k;
}

class FrmKaryotypeTest : public ::testing::Test {
protected:
    QTableWidget& groups() { return *form.findChild<QTableWidget*>("tblGroups"); }
    QTableWidget& indices() { return *form.findChild<QTableWidget*>("tblIndices"); }
    QLabel& label(const char* name) { return *form.findChild<QLabel*>(name); }
    QString text(int row, int column) { return groups().item(row, column)->text(); }

    int recomputes = 0;
    FrmKaryotype form{{[this] { ++recomputes; }, {}, {}, {}, {}}, nullptr};
};

TEST_F(FrmKaryotypeTest, OneCellShowsEachGroupWithItsClassColouredAndSortsByNumber)
{
    EXPECT_EQ(form.windowTitle(), "Karyotype");
    form.showResult({{cell("a.kgx")}, std::nullopt});
    QTableWidget& table = groups();
    ASSERT_EQ(table.rowCount(), 2);
    ASSERT_EQ(table.columnCount(), 10);
    EXPECT_EQ(table.horizontalHeaderItem(3)->text(), QStringLiteral("L (\u00b5m)"));
    const QStringList first{"1", "1\u20132", "2, 4", "5.50", "4.75", "10.25", "1.16", "46.34", "51.90", "m"};
    for (int column = 0; column < 10; ++column)
        EXPECT_EQ(text(0, column), first[column]) << column;
    EXPECT_EQ(table.item(0, 9)->background().color(), classColor(CentromereClass::m));
    EXPECT_EQ(table.item(1, 9)->background().color(), classColor(CentromereClass::sm));
    EXPECT_NE(classColor(CentromereClass::m), classColor(CentromereClass::sm));

    table.sortItems(5, Qt::AscendingOrder);
    EXPECT_EQ(text(0, 5), "9.50");
    EXPECT_EQ(text(1, 5), "10.25");

    EXPECT_EQ(label("lblFormula").text(), "Karyotype: 2n = 4 = 2m + 2sm");
    EXPECT_EQ(label("lblStebbins").text(), "Stebbins class: 1A");
    EXPECT_EQ(label("lblExcluded").text(), "Excluded (no centromere): 5");
    EXPECT_TRUE(label("lblRemainder").isHidden());
}

TEST_F(FrmKaryotypeTest, IndicesTellTheirFormulaAndCitationAndShowADashWhenAbsent)
{
    form.showResult({{cell("a.kgx")}, std::nullopt});
    const auto& definitions = karyotypeIndexDefinitions();
    ASSERT_EQ(indices().rowCount(), static_cast<int>(definitions.size()));
    for (std::size_t i = 0; i < definitions.size(); ++i) {
        const int row = static_cast<int>(i);
        EXPECT_EQ(indices().item(row, 0)->text(), definitions[i].name);
        const QString tip = indices().item(row, 1)->toolTip();
        EXPECT_TRUE(tip.contains(definitions[i].formula) && tip.contains(definitions[i].citation)) << row;
        EXPECT_EQ(indices().item(row, 1)->text(), i == 0 ? "36.75" : "\u2013") << row;
    }
}

TEST_F(FrmKaryotypeTest, SeveralCellsShowMeansAcrossThemAndListTheCells)
{
    CellsSummary summary;
    summary.groups.resize(2);
    summary.groups[0].C = {10.25, 0.5};
    summary.groups[1].C = {9.5, std::nullopt};
    form.showResult({{cell("a.kgx"), cell("b.kgx", CentromereClass::st)}, summary});
    EXPECT_EQ(text(0, 5), "10.25 \u00b1 0.50");
    EXPECT_EQ(text(1, 5), "9.50");
    EXPECT_EQ(text(0, 3), "\u2013");
    // The classes differ from cell to cell: both are told and no colour claims one.
    EXPECT_EQ(text(1, 9), "sm/st");
    EXPECT_EQ(groups().item(1, 9)->background().style(), Qt::NoBrush);
    const auto* cells = form.findChild<QListWidget*>("lstCells");
    ASSERT_EQ(cells->count(), 2);
    EXPECT_TRUE(cells->item(1)->text().startsWith("b.kgx"));
    EXPECT_FALSE(cells->isHidden());
}

// The ploidy is typed as every number is: a whole number in the user's locale or with a
// point; a letter never enters the box, and a fraction is not taken.
TEST_F(FrmKaryotypeTest, ThePloidyBoxTakesOnlyAWholeNumber)
{
    const test::UserLocale german(test::germanLocale());
    auto* ploidy = form.findChild<QSpinBox*>("spnPloidy");
    QLineEdit* box = ploidy->findChild<QLineEdit*>();
    ASSERT_NE(box, nullptr);
    const struct {
        const char* typed;
        const char* shown;
        int ploidy;
    } cases[] = {
        {"4", "4", 4},  {"3,0", "3,0", 3}, {"3.0", "3.0", 3},
        {"5x", "5", 5}, {"6,5", "6,5", 5}, {"9", "9", 5}, // refused: the ploidy before stays
    };
    for (const auto& c : cases) {
        box->selectAll();
        QTest::keyClicks(box, c.typed);
        EXPECT_EQ(box->text().toStdString(), c.shown) << c.typed;
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_EQ(form.ploidy(), c.ploidy) << c.typed;
    }
}

TEST_F(FrmKaryotypeTest, PloidyChangesAskForARecomputeAndAnErrorReplacesTheResult)
{
    auto* ploidy = form.findChild<QSpinBox*>("spnPloidy");
    EXPECT_EQ(form.ploidy(), 2);
    EXPECT_EQ(ploidy->minimum(), 1);
    EXPECT_EQ(ploidy->maximum(), 8);
    ploidy->setValue(4);
    EXPECT_EQ(recomputes, 1);
    EXPECT_EQ(form.ploidy(), 4);

    form.showResult({{cell("a.kgx")}, std::nullopt});
    form.showError("The project has no magnification.");
    EXPECT_EQ(label("lblError").text(), "The project has no magnification.");
    EXPECT_FALSE(label("lblError").isHidden());
    EXPECT_EQ(groups().rowCount(), 0);
    EXPECT_TRUE(label("lblFormula").isHidden());

    form.showResult({{cell("a.kgx")}, std::nullopt});
    EXPECT_TRUE(label("lblError").isHidden());
    EXPECT_EQ(groups().rowCount(), 2);
}

// A cell that cannot be analysed with the others blanks the table, so the list stays to
// take it out again; the open project, first, cannot be removed.
TEST_F(FrmKaryotypeTest, AnErrorKeepsTheCellsListedAndAnAddedOneCanBeRemoved)
{
    int removals = 0;
    FrmKaryotype window{{{}, {}, [&removals] { ++removals; }, {}, {}}, nullptr};
    window.addedCells().push_back(AddedCell{"b.kgx", {}});
    window.addedCells().push_back(AddedCell{"c.kgx", {}});
    window.showError("The cells have different numbers of groups.");
    auto* cells = window.findChild<QListWidget*>("lstCells");
    auto* remove = window.findChild<QPushButton*>("cmdRemoveCell");
    ASSERT_EQ(cells->count(), 3);
    EXPECT_FALSE(cells->isHidden());
    EXPECT_EQ(cells->item(2)->text(), "c.kgx");
    EXPECT_FALSE(remove->isEnabled());
    EXPECT_FALSE(window.chosenAddedCell());

    cells->setCurrentRow(0);
    EXPECT_FALSE(remove->isEnabled()) << "the open project stays";
    cells->setCurrentRow(2);
    ASSERT_TRUE(remove->isEnabled());
    EXPECT_EQ(window.chosenAddedCell(), std::size_t{1});
    QTest::mouseClick(remove, Qt::LeftButton);
    EXPECT_EQ(removals, 1);
}

TEST(KaryotypeWindow, FollowsTheOpenProjectWhileItIsShowing)
{
    QTemporaryDir folder;
    QImage picture(200, 150, QImage::Format_Grayscale8);
    picture.fill(200);
    picture.setDotsPerMeterX(10000);
    picture.setDotsPerMeterY(10000);
    const std::string bitmapPath = folder.filePath("cell01.bmp").toStdString();
    ASSERT_TRUE(picture.save(QString::fromStdString(bitmapPath), "BMP"));
    test::ShownMainWindow program;
    ASSERT_TRUE(program.show(800, 600));

    EXPECT_FALSE(program.window.menuBinder().action("mnuKaryotype")->isVisible());
    program.dialogs.answerOpenFile(bitmapPath).answerInitialSettings("set A", 1000);
    program.trigger("mnuNewProject");
    EXPECT_TRUE(program.window.menuBinder().action("mnuKaryotype")->isVisible());
    program.trigger("mnuKaryotype");
    auto* form = program.window.findChild<FrmKaryotype*>("frmKaryotype");
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->isVisible());
    auto* excluded = form->findChild<QLabel*>("lblExcluded");
    EXPECT_TRUE(excluded->isHidden());

    // A chromosome traced without a centromere is finished: the window lists it at once.
    QWidget* view = program.window.imageView().findChild<QWidget*>("picMain");
    QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(10, 40));
    QTest::mouseDClick(view, Qt::LeftButton, {}, QPoint(10, 40));
    EXPECT_EQ(excluded->text(), "Excluded (no centromere): 1");

    // Closed, it is left alone until it is asked for again.
    form->close();
    QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(60, 10));
    QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(60, 40));
    QTest::mouseDClick(view, Qt::LeftButton, {}, QPoint(60, 40));
    EXPECT_EQ(excluded->text(), "Excluded (no centromere): 1");
    program.trigger("mnuKaryotype");
    EXPECT_EQ(excluded->text(), "Excluded (no centromere): 1, 2");
    EXPECT_TRUE(program.dialogs.allAnswered());
}

} // namespace
} // namespace kg
