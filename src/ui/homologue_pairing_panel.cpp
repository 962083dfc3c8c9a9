#include "ui/homologue_pairing_panel.h"

#include "model/number_text.h"

#include <QDropEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace kg {

namespace {

constexpr int numberRole = Qt::UserRole;    // a chromosome's number
constexpr int groupRole = Qt::UserRole + 1; // the index of a group, or of a chromosome's group

// Takes a dropped chromosome to the group it lands on and leaves the tree itself to the
// analysis that follows.
class GroupTree : public QTreeWidget {
public:
    GroupTree(QWidget* parent, std::function<void(int, std::size_t)>* move)
        : QTreeWidget(parent), m_move(move)
    {
    }

protected:
    void dropEvent(QDropEvent* event) override
    {
        const QList<QTreeWidgetItem*> dragged = selectedItems();
        event->setDropAction(Qt::IgnoreAction);
        event->accept();
        if (dragged.size() != 1 || dragged.front()->parent() == nullptr || !*m_move)
            return;
        const QTreeWidgetItem* target = itemAt(event->position().toPoint());
        // Below the last group: a group of its own.
        const std::size_t group = target != nullptr ? target->data(0, groupRole).value<std::size_t>()
                                                    : static_cast<std::size_t>(topLevelItemCount());
        (*m_move)(dragged.front()->data(0, numberRole).toInt(), group);
    }

private:
    std::function<void(int, std::size_t)>* m_move;
};

} // namespace

HomologuePairingPanel::HomologuePairingPanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pnlHomologues"));
    m_tree = new GroupTree(this, &m_actions.move);
    m_tree->setObjectName(QStringLiteral("treHomologues"));
    m_tree->setColumnCount(2);
    m_tree->setHeaderLabels({QStringLiteral("Homologues"), QStringLiteral("Cost")});
    m_tree->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_tree->setDragDropMode(QAbstractItemView::DragDrop);
    m_tree->setDefaultDropAction(Qt::MoveAction);
    m_tree->setRootIsDecorated(false);
    m_tree->setItemsExpandable(false);
    m_tree->header()->setStretchLastSection(false);
    m_tree->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_tree->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    m_tree->setToolTip(
        QStringLiteral("Drag a chromosome onto another group, or below the last for a group of its "
                       "own; or select two and Swap. A group's cost is the mean unlikeness of its "
                       "pairs: the higher, the more doubtful."));

    m_state = new QLabel(this);
    m_state->setObjectName(QStringLiteral("lblPairing"));
    m_state->setWordWrap(true);
    m_swap = new QPushButton(QStringLiteral("S&wap"), this);
    m_swap->setObjectName(QStringLiteral("cmdSwap"));
    m_automatic = new QPushButton(QStringLiteral("A&utomatic"), this);
    m_automatic->setObjectName(QStringLiteral("cmdAutomatic"));
    m_suggest = new QPushButton(QStringLiteral("Su&ggest"), this);
    m_suggest->setObjectName(QStringLiteral("cmdSuggest"));

    // The buttons share the panel's width rather than widen a narrow window.
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {m_swap, m_automatic, m_suggest}) {
        button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        buttons->addWidget(button);
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tree, 1);
    layout->addLayout(buttons);
    layout->addWidget(m_state);

    connect(m_tree, &QTreeWidget::itemSelectionChanged, this, &HomologuePairingPanel::updateSwap);
    connect(m_swap, &QPushButton::clicked, this, [this] {
        const QList<QTreeWidgetItem*> chosen = m_tree->selectedItems();
        if (chosen.size() == 2 && m_actions.swap)
            m_actions.swap(chosen[0]->data(0, numberRole).toInt(), chosen[1]->data(0, numberRole).toInt());
    });
    connect(m_automatic, &QPushButton::clicked, this, [this] {
        if (m_actions.automatic)
            m_actions.automatic();
    });
    connect(m_suggest, &QPushButton::clicked, this, [this] {
        if (m_actions.suggest)
            m_actions.suggest();
    });
    clear();
}

void HomologuePairingPanel::clear()
{
    m_tree->clear();
    m_state->clear();
    for (QWidget* widget : {static_cast<QWidget*>(m_tree), static_cast<QWidget*>(m_automatic),
                            static_cast<QWidget*>(m_suggest)})
        widget->setEnabled(false);
    updateSwap();
}

void HomologuePairingPanel::showResult(const KaryotypeResult& result, const PairingState& pairing)
{
    clear();
    QStringList notes;
    for (const auto* list : {&pairing.notes, &pairing.addedCellNotes})
        for (const std::string& note : *list)
            notes << QString::fromStdString(note);
    if (result.cells.size() != 1) {
        notes.prepend(QStringLiteral("Homologues are paired with the open project alone."));
        m_state->setText(notes.join(QLatin1Char('\n')));
        return;
    }
    const CellKaryotype& cell = result.cells.front();
    for (std::size_t g = 0; g < cell.groups.size(); ++g) {
        const HomologueGroup& group = cell.groups[g];
        auto* groupItem = new QTreeWidgetItem(m_tree);
        groupItem->setText(0, QStringLiteral("Group %1").arg(g + 1));
        if (group.cost)
            groupItem->setText(1, QString::fromStdString(fixedText(*group.cost, 2)));
        groupItem->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        groupItem->setData(0, groupRole, QVariant::fromValue(g));
        groupItem->setFlags(Qt::ItemIsEnabled | Qt::ItemIsDropEnabled);
        for (std::size_t k = 0; k < group.chromosomes.size(); ++k) {
            auto* item = new QTreeWidgetItem(groupItem);
            QString text = QStringLiteral("Chromosome %1").arg(group.chromosomes[k]);
            if (k < group.ranks.size())
                text += QStringLiteral(" (rank %1)").arg(group.ranks[k]);
            item->setText(0, text);
            item->setData(0, numberRole, group.chromosomes[k]);
            item->setData(0, groupRole, QVariant::fromValue(g));
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled |
                           Qt::ItemIsDropEnabled);
        }
    }
    m_tree->expandAll();
    notes.prepend(cell.paired ? QStringLiteral("Paired by hand or by suggestion.")
                              : QStringLiteral("Consecutive ranks."));
    m_state->setText(notes.join(QLatin1Char('\n')));
    const bool any = !cell.groups.empty();
    m_tree->setEnabled(any);
    m_automatic->setEnabled(cell.paired);
    m_suggest->setEnabled(any);
}

void HomologuePairingPanel::updateSwap()
{
    const QList<QTreeWidgetItem*> chosen = m_tree->selectedItems();
    m_swap->setEnabled(chosen.size() == 2 && chosen[0]->parent() != chosen[1]->parent());
}

} // namespace kg
