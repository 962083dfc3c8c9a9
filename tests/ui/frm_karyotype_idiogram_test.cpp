#include "ui/frm_karyotype_idiogram.h"

#include "shown_main_window.h"
#include "support/scripted_dialogs.h"
#include "ui/figure_preview.h"
#include "ui/frm_karyotype.h"
#include "ui/image_view.h"
#include "ui/main_window.h"
#include "ui/menu_binder.h"

#include <QCheckBox>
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

HomologueGroup group(int firstRank, double L, double S)
{
    HomologueGroup g;
    g.firstRank = firstRank;
    g.lastRank = firstRank + 1;
    g.chromosomes = {firstRank, firstRank + 1};
    g.L = L;
    g.S = S;
    g.C = L + S;
    return g;
}

// Idiogram... hands on the groups in the order the table shows them, the user's sort included.
TEST(FrmKaryotypeIdiogram, TheKaryotypeWindowHandsOnItsGroupsAsItShowsThem)
{
    int idiograms = 0;
    FrmKaryotype karyotype{{{}, {}, {}, {}, [&idiograms] { ++idiograms; }}, nullptr};
    CellKaryotype cell;
    cell.groups = {group(1, 6, 4.25), group(3, 7, 2.5), group(5, 2, 1)};
    karyotype.showResult({{cell}, std::nullopt});
    EXPECT_EQ(karyotype.shownGroupOrder(), (std::vector<std::size_t>{0, 1, 2}));
    auto& table = *karyotype.findChild<QTableWidget*>("tblGroups");
    table.sortItems(5, Qt::AscendingOrder); // C: 3, 9.5, 10.25
    EXPECT_EQ(karyotype.shownGroupOrder(), (std::vector<std::size_t>{2, 1, 0}));
    karyotype.findChild<QPushButton*>("cmdIdiogram")->click();
    EXPECT_EQ(idiograms, 1);
}

class FrmKaryotypeIdiogramTest : public ::testing::Test {
protected:
    template <class T> T& child(const char* name)
    {
        T* found = form.findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }

    int refreshes = 0;
    int adds = 0;
    int removals = 0;
    int saves = 0;
    FrmKaryotypeIdiogram form{
        {[this] { ++refreshes; }, [this] { ++adds; }, [this] { ++removals; }, [this] { ++saves; }}, nullptr};
};

TEST_F(FrmKaryotypeIdiogramTest, ShowsTheFigureAtItsSizeOnPaperOrWhyThereIsNone)
{
    EXPECT_EQ(form.windowTitle(), "Karyotype Idiogram");
    KaryotypeIdiogramLayout layout;
    layout.size = FigureSize{50.8, 25.4};
    layout.labels.push_back(
        {QStringLiteral("2n = 4"), QPointF(3, 3), Qt::AlignLeft | Qt::AlignTop, 8, false});
    form.showFigure(layout);
    const FigurePreview& preview = child<FigurePreview>("picFigure");
    EXPECT_EQ(preview.sizeHint(), QSize(2 * preview.logicalDpiX(), preview.logicalDpiY())) << "2 by 1 inches";
    EXPECT_FALSE(child<QLabel>("lblError").isVisibleTo(&form));

    form.showError("The cells have different numbers of groups");
    EXPECT_TRUE(child<QLabel>("lblError").isVisibleTo(&form));
    EXPECT_EQ(child<QLabel>("lblError").text(), "The cells have different numbers of groups");
    EXPECT_EQ(preview.sizeHint(), QSize(0, 0));
}

TEST_F(FrmKaryotypeIdiogramTest, HandsOnItsChangesAndButtonsAndListsTheAddedKaryotypes)
{
    child<QLineEdit>("txtTitle").setText(QStringLiteral("  Allium cepa  "));
    EXPECT_EQ(form.title(), "Allium cepa");
    child<QCheckBox>("chkRelative").click();
    EXPECT_TRUE(form.relative());
    EXPECT_EQ(refreshes, 1);
    child<QPushButton>("cmdAddKaryotype").click();
    child<QPushButton>("cmdSaveIdiogram").click();
    EXPECT_EQ(adds, 1);
    EXPECT_EQ(saves, 1);

    QListWidget& list = child<QListWidget>("lstKaryotypes");
    EXPECT_FALSE(list.isVisibleTo(&form)) << "one row needs no list";
    form.addedKaryotypes().push_back(
        {"Allium fistulosum", {AddedCell{"b1.kgx", {}}, AddedCell{"b2.kgx", {}}}});
    form.showFigure({});
    EXPECT_TRUE(list.isVisibleTo(&form));
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(list.item(1)->text(), "Allium fistulosum (2 cells)");
    EXPECT_FALSE(form.chosenAddedKaryotype());
    list.setCurrentRow(1);
    EXPECT_EQ(form.chosenAddedKaryotype(), 0u);
    child<QPushButton>("cmdRemoveKaryotype").click();
    EXPECT_EQ(removals, 1);

    form.show();
    form.close();
    EXPECT_TRUE(form.addedKaryotypes().empty()) << "a closed window starts afresh";
}

// Idiogram... in the karyotype window opens the figure, which follows the tracing while it shows.
TEST(KaryotypeIdiogramWindow, OpensFromTheKaryotypeWindowAndFollowsTheOpenProject)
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
    program.dialogs.answerOpenFile(bitmapPath).answerInitialSettings("set A", 1000);
    program.trigger("mnuNewProject");
    QWidget* view = program.window.imageView().findChild<QWidget*>("picMain");
    const auto trace = [view](int x) {
        QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(x, 10));
        QTest::mouseClick(view, Qt::LeftButton, Qt::ShiftModifier, QPoint(x, 30));
        QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(x, 60));
        QTest::mouseDClick(view, Qt::LeftButton, {}, QPoint(x, 60));
    };
    trace(10);
    program.window.menuBinder().action("mnuKaryotype")->trigger();
    auto* karyotype = program.window.findChild<FrmKaryotype*>("frmKaryotype");
    ASSERT_NE(karyotype, nullptr);
    karyotype->findChild<QSpinBox*>("spnPloidy")->setValue(1);
    karyotype->findChild<QPushButton*>("cmdIdiogram")->click();
    auto* idiogram = program.window.findChild<FrmKaryotypeIdiogram*>("frmKaryotypeIdiogram");
    ASSERT_NE(idiogram, nullptr);
    EXPECT_TRUE(idiogram->isVisible());
    auto* preview = idiogram->findChild<FigurePreview*>("picFigure");
    EXPECT_FALSE(preview->sizeHint().isEmpty())
        << idiogram->findChild<QLabel*>("lblError")->text().toStdString();
    const QImage one = preview->grab().toImage();

    // A second chromosome, a second group: the figure shows it while it shows.
    trace(80);
    EXPECT_NE(preview->grab().toImage(), one);
    EXPECT_TRUE(program.dialogs.allAnswered());
}

} // namespace
} // namespace kg
