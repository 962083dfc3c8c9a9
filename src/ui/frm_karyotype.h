#pragma once

#include "commands/karyotype_host.h"

#include <QColor>
#include <QWidget>
#include <functional>

class QLabel;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace kg {

class HomologuePairingPanel;

// The background of a class cell: a hue per centromere position, from median (green) to
// terminal (red), so the groups of a karyotype read at a glance.
QColor classColor(CentromereClass centromereClass);

// frmKaryotype, "Karyotype": the groups of homologues with their arm lengths, ratios and
// classes, the karyotype formula, the asymmetry indices and the Stebbins class. With
// several cells the groups show their mean (and SD) across the cells and a list names the
// cells, the added ones to be removed again. It does nothing itself: the ploidy, Add
// cells..., Remove Cell, Export... and Idiogram... are handed on.
// Esc and Ctrl+W close it.
class FrmKaryotype : public QWidget, public KaryotypeHost {
    Q_OBJECT
public:
    struct Actions {
        std::function<void()> recompute; // the ploidy changed
        std::function<void()> addCell;
        std::function<void()> removeCell;
        std::function<void()> exportCells;
        std::function<void()> idiogram;
    };
    FrmKaryotype(Actions actions, QWidget* parent);

    int ploidy() const override;
    std::vector<AddedCell>& addedCells() override { return m_added; }
    std::optional<std::size_t> chosenAddedCell() const override;
    bool isShown() const override { return isVisible(); }
    void showWindow() override;
    void showResult(const KaryotypeResult& result) override;
    void showError(const std::string& text) override;
    // Where the open project's homologues are paired by hand; its actions are set by the owner.
    HomologuePairingPanel& pairingPanel() { return *m_pairing; }
    // The groups (indices into the analysis' groups) in the order the table shows them.
    std::vector<std::size_t> shownGroupOrder() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void showGroups(const KaryotypeResult& result);
    void showIndices(const KaryotypeResult& result);
    void showCells(const KaryotypeResult& result);
    void clearResult();
    // The list of cells, one row each and the open project's first, when there are several.
    void showCellList(const QStringList& details);

    Actions m_actions;
    std::vector<AddedCell> m_added;
    QSpinBox* m_ploidy = nullptr;
    QLabel* m_error = nullptr;
    QTableWidget* m_groups = nullptr;
    HomologuePairingPanel* m_pairing = nullptr;
    QLabel* m_formula = nullptr;
    QLabel* m_stebbins = nullptr;
    QLabel* m_excluded = nullptr;
    QLabel* m_remainder = nullptr;
    QTableWidget* m_indices = nullptr;
    QLabel* m_cellsCaption = nullptr;
    QListWidget* m_cells = nullptr;
    QPushButton* m_removeCell = nullptr;
};

} // namespace kg
