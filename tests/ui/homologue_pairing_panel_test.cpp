#include "ui/homologue_pairing_panel.h"

#include <QApplication>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace kg {
namespace {

HomologueGroup group(std::vector<int> chromosomes, std::vector<int> ranks, std::optional<double> cost)
{
    HomologueGroup g;
    g.chromosomes = std::move(chromosomes);
    g.ranks = std::move(ranks);
    g.firstRank = g.ranks.front();
    g.lastRank = g.ranks.back();
    g.cost = cost;
    return g;
}

KaryotypeResult oneCell(bool paired)
{
    CellKaryotype cell;
    cell.paired = paired;
    cell.groups = {group({2, 4}, {1, 3}, 0.125), group({1, 3}, {2, 4}, 7.5), group({5}, {5}, std::nullopt)};
    KaryotypeResult result;
    result.cells = {cell};
    return result;
}

class HomologuePairingPanelTest : public ::testing::Test {
protected:
    HomologuePairingPanelTest()
    {
        HomologuePairingPanel::Actions actions;
        actions.swap = [this](int a, int b) { swaps.emplace_back(a, b); };
        actions.move = [this](int chromosome, std::size_t group) { moves.emplace_back(chromosome, group); };
        actions.automatic = [this] { ++automatics; };
        actions.suggest = [this] { ++suggestions; };
        panel.setActions(std::move(actions));
        panel.resize(400, 500);
        panel.show();
    }

    QTreeWidget& tree() { return *panel.findChild<QTreeWidget*>("treHomologues"); }
    QPushButton& button(const char* name) { return *panel.findChild<QPushButton*>(name); }
    QTreeWidgetItem& chromosome(int group, int k) { return *tree().topLevelItem(group)->child(k); }

    // What a drag of `dragged` released over `at` of the tree's viewport does.
    void drop(QTreeWidgetItem& dragged, QPoint at)
    {
        tree().clearSelection();
        dragged.setSelected(true);
        std::unique_ptr<QMimeData> data(tree().model()->mimeData({tree().indexFromItem(&dragged)}));
        // The application hands a drop to where the drag entered.
        QDragEnterEvent enter(at, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(tree().viewport(), &enter);
        QDropEvent event(at, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(tree().viewport(), &event);
    }

    HomologuePairingPanel panel{nullptr};
    std::vector<std::pair<int, int>> swaps;
    std::vector<std::pair<int, std::size_t>> moves;
    int automatics = 0;
    int suggestions = 0;
};

TEST_F(HomologuePairingPanelTest, ShowsEachGroupWithItsCostAndSwapsTwoOfDifferentGroups)
{
    panel.showResult(oneCell(false), {});
    ASSERT_EQ(tree().topLevelItemCount(), 3);
    EXPECT_EQ(tree().topLevelItem(0)->text(0), "Group 1");
    EXPECT_EQ(tree().topLevelItem(0)->text(1), "0.13");
    EXPECT_EQ(tree().topLevelItem(1)->text(1), "7.50");
    EXPECT_EQ(tree().topLevelItem(2)->text(1), "") << "a group of one has no cost";
    EXPECT_EQ(chromosome(0, 1).text(0), "Chromosome 4 (rank 3)");
    EXPECT_EQ(panel.findChild<QLabel*>("lblPairing")->text(), "Consecutive ranks.");
    EXPECT_FALSE(button("cmdAutomatic").isEnabled()) << "already automatic";

    EXPECT_FALSE(button("cmdSwap").isEnabled());
    chromosome(0, 0).setSelected(true);
    chromosome(0, 1).setSelected(true);
    EXPECT_FALSE(button("cmdSwap").isEnabled()) << "the same group";
    chromosome(0, 1).setSelected(false);
    chromosome(1, 1).setSelected(true);
    ASSERT_TRUE(button("cmdSwap").isEnabled());
    QTest::mouseClick(&button("cmdSwap"), Qt::LeftButton);
    ASSERT_EQ(swaps.size(), 1u);
    EXPECT_EQ(std::minmax(swaps[0].first, swaps[0].second), std::minmax(2, 3));

    QTest::mouseClick(&button("cmdSuggest"), Qt::LeftButton);
    EXPECT_EQ(suggestions, 1);

    PairingState state;
    state.notes = {"The groups file a.kgx.groups does not fit the project: line 1 is garbage."};
    panel.showResult(oneCell(true), state);
    EXPECT_EQ(
        panel.findChild<QLabel*>("lblPairing")->text(),
        "Paired by hand or by suggestion.\nThe groups file a.kgx.groups does not fit the project: line 1 is "
        "garbage.");
    ASSERT_TRUE(button("cmdAutomatic").isEnabled());
    QTest::mouseClick(&button("cmdAutomatic"), Qt::LeftButton);
    EXPECT_EQ(automatics, 1);
}

TEST_F(HomologuePairingPanelTest, DraggingMovesAChromosomeToTheGroupItLandsOn)
{
    panel.showResult(oneCell(true), {});
    // Onto a group's row, onto a chromosome of another group, and below the last group.
    drop(chromosome(0, 1), tree().visualItemRect(tree().topLevelItem(1)).center());
    drop(chromosome(1, 0), tree().visualItemRect(&chromosome(2, 0)).center());
    drop(chromosome(2, 0), QPoint(10, tree().viewport()->height() - 2));
    EXPECT_EQ(moves, (std::vector<std::pair<int, std::size_t>>{{4, 1}, {1, 2}, {5, 3}}));
    // A group is no chromosome to drag.
    drop(*tree().topLevelItem(0), tree().visualItemRect(tree().topLevelItem(1)).center());
    EXPECT_EQ(moves.size(), 3u);
}

TEST_F(HomologuePairingPanelTest, SeveralCellsArePairedOneByOne)
{
    KaryotypeResult result = oneCell(false);
    result.cells.push_back(result.cells.front());
    panel.showResult(result, {});
    EXPECT_EQ(tree().topLevelItemCount(), 0);
    EXPECT_FALSE(button("cmdSuggest").isEnabled());
    EXPECT_FALSE(button("cmdSwap").isEnabled());
    EXPECT_EQ(panel.findChild<QLabel*>("lblPairing")->text(),
              "Homologues are paired with the open project alone.");
}

} // namespace
} // namespace kg
