#include "ui/frm_karyotype.h"

#include "model/number_text.h"
#include "ui/homologue_pairing_panel.h"
#include "ui/number_table_item.h"
#include "ui/tool_window.h"
#include "ui/typed_spin_box.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace kg {

namespace {

const QString absent = QStringLiteral("\u2013");
const QString rangeDash = QStringLiteral("\u2013");
constexpr int lengthDecimals = 2;
enum GroupColumn { Group, Ranks, Chromosomes, L, S, C, R, CI, RL, Class, ColumnCount };

QString qs(const std::string& text)
{
    return QString::fromStdString(text);
}

QString numberText(const std::optional<double>& value)
{
    return value ? qs(fixedText(*value, lengthDecimals)) : absent;
}

QString meanSdText(const MeanSd& value)
{
    if (!value.mean)
        return absent;
    if (!value.sd)
        return numberText(value.mean);
    return numberText(value.mean) + QStringLiteral(" \u00b1 ") + numberText(value.sd);
}

QString joined(const std::vector<int>& numbers)
{
    QStringList texts;
    for (const int number : numbers)
        texts << QString::number(number);
    return texts.join(QStringLiteral(", "));
}

QTableWidgetItem* readOnly(QTableWidgetItem* item)
{
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

} // namespace

QColor classColor(CentromereClass centromereClass)
{
    switch (centromereClass) {
    case CentromereClass::M:
        return QColor(0x7f, 0xd3, 0x7f);
    case CentromereClass::m:
        return QColor(0xb8, 0xe6, 0x8a);
    case CentromereClass::sm:
        return QColor(0xf2, 0xe2, 0x7a);
    case CentromereClass::st:
        return QColor(0xf5, 0xb8, 0x6b);
    case CentromereClass::t:
        return QColor(0xef, 0x85, 0x6e);
    case CentromereClass::T:
        return QColor(0xd9, 0x5f, 0x5f);
    }
    return QColor(Qt::white);
}

FrmKaryotype::FrmKaryotype(Actions actions, QWidget* parent)
    : QWidget(parent, Qt::Window), m_actions(std::move(actions))
{
    setObjectName(QStringLiteral("frmKaryotype"));
    setWindowTitle(QStringLiteral("Karyotype"));

    m_ploidy = new TypedSpinBox(this);
    m_ploidy->setObjectName(QStringLiteral("spnPloidy"));
    m_ploidy->setRange(1, 8);
    m_ploidy->setValue(2);
    auto* ploidyLabel = new QLabel(QStringLiteral("&Ploidy:"), this);
    ploidyLabel->setBuddy(m_ploidy);
    auto* addCell = new QPushButton(QStringLiteral("&Add cells..."), this);
    addCell->setObjectName(QStringLiteral("cmdAddCells"));
    auto* exportCells = new QPushButton(QStringLiteral("&Export..."), this);
    exportCells->setObjectName(QStringLiteral("cmdExport"));
    auto* idiogram = new QPushButton(QStringLiteral("&Idiogram..."), this);
    idiogram->setObjectName(QStringLiteral("cmdIdiogram"));

    auto* controls = new QHBoxLayout;
    controls->addWidget(ploidyLabel);
    controls->addWidget(m_ploidy);
    controls->addStretch();
    controls->addWidget(addCell);
    controls->addWidget(exportCells);
    controls->addWidget(idiogram);

    m_error = new QLabel(this);
    m_error->setObjectName(QStringLiteral("lblError"));
    m_error->setWordWrap(true);
    m_error->hide();

    m_groups = new QTableWidget(0, ColumnCount, this);
    m_groups->setObjectName(QStringLiteral("tblGroups"));
    m_groups->setHorizontalHeaderLabels(
        {QStringLiteral("Group"), QStringLiteral("Ranks"), QStringLiteral("Chromosomes"),
         QStringLiteral("L (\u00b5m)"), QStringLiteral("S (\u00b5m)"), QStringLiteral("C (\u00b5m)"),
         QStringLiteral("r"), QStringLiteral("CI"), QStringLiteral("RL"), QStringLiteral("Class")});
    m_groups->verticalHeader()->hide();
    // Rank order until the user sorts by another column.
    m_groups->horizontalHeader()->setSortIndicator(Group, Qt::AscendingOrder);
    m_groups->setSortingEnabled(true);
    m_groups->setSelectionBehavior(QAbstractItemView::SelectRows);

    m_indices = new QTableWidget(0, 2, this);
    m_indices->setObjectName(QStringLiteral("tblIndices"));
    m_indices->setHorizontalHeaderLabels({QStringLiteral("Index"), QStringLiteral("Value")});
    m_indices->verticalHeader()->hide();
    m_indices->horizontalHeader()->setStretchLastSection(true);

    auto makeLabel = [this](const char* name) {
        auto* label = new QLabel(this);
        label->setObjectName(QLatin1String(name));
        label->setWordWrap(true);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        return label;
    };
    m_formula = makeLabel("lblFormula");
    m_stebbins = makeLabel("lblStebbins");
    m_excluded = makeLabel("lblExcluded");
    m_remainder = makeLabel("lblRemainder");

    m_cellsCaption = new QLabel(QStringLiteral("Cells:"), this);
    m_cells = new QListWidget(this);
    m_cells->setObjectName(QStringLiteral("lstCells"));
    m_removeCell = new QPushButton(QStringLiteral("&Remove Cell"), this);
    m_removeCell->setObjectName(QStringLiteral("cmdRemoveCell"));
    m_removeCell->setEnabled(false);

    auto* side = new QVBoxLayout;
    side->addWidget(m_indices, 1);
    side->addWidget(m_cellsCaption);
    side->addWidget(m_cells, 1);
    side->addWidget(m_removeCell, 0, Qt::AlignRight);
    m_pairing = new HomologuePairingPanel(this);
    auto* tables = new QHBoxLayout;
    tables->addWidget(m_groups, 3);
    tables->addWidget(m_pairing, 1);
    tables->addLayout(side, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(controls);
    layout->addWidget(m_error);
    layout->addLayout(tables, 1);
    layout->addWidget(m_formula);
    layout->addWidget(m_stebbins);
    layout->addWidget(m_excluded);
    layout->addWidget(m_remainder);

    connect(m_ploidy, &QSpinBox::valueChanged, this, [this] {
        if (m_actions.recompute)
            m_actions.recompute();
    });
    connect(addCell, &QPushButton::clicked, this, [this] {
        if (m_actions.addCell)
            m_actions.addCell();
    });
    // The first row is the open project, which stays.
    connect(m_cells, &QListWidget::currentRowChanged, this,
            [this](int row) { m_removeCell->setEnabled(row >= 1); });
    connect(m_removeCell, &QPushButton::clicked, this, [this] {
        if (m_actions.removeCell)
            m_actions.removeCell();
    });
    connect(exportCells, &QPushButton::clicked, this, [this] {
        if (m_actions.exportCells)
            m_actions.exportCells();
    });
    connect(idiogram, &QPushButton::clicked, this, [this] {
        if (m_actions.idiogram)
            m_actions.idiogram();
    });
    clearResult();
    resize(1280, 600);
    addCloseKeys(*this);
}

int FrmKaryotype::ploidy() const
{
    return m_ploidy->value();
}

std::optional<std::size_t> FrmKaryotype::chosenAddedCell() const
{
    const int row = m_cells->currentRow();
    if (row < 1 || static_cast<std::size_t>(row) > m_added.size())
        return std::nullopt;
    return static_cast<std::size_t>(row - 1);
}

std::vector<std::size_t> FrmKaryotype::shownGroupOrder() const
{
    std::vector<std::size_t> order;
    for (int row = 0; row < m_groups->rowCount(); ++row)
        if (const QTableWidgetItem* group = m_groups->item(row, Group))
            order.push_back(static_cast<std::size_t>(group->text().toInt() - 1));
    return order;
}

void FrmKaryotype::showWindow()
{
    show();
    raise();
    activateWindow();
}

void FrmKaryotype::closeEvent(QCloseEvent* event)
{
    // A closed window starts afresh with the open project alone.
    m_added.clear();
    QWidget::closeEvent(event);
}

void FrmKaryotype::clearResult()
{
    m_groups->setRowCount(0);
    m_pairing->clear();
    m_indices->setRowCount(0);
    m_cells->clear();
    m_cells->hide();
    m_cellsCaption->hide();
    m_removeCell->hide();
    for (QLabel* label : {m_formula, m_stebbins, m_excluded, m_remainder}) {
        label->clear();
        label->hide();
    }
}

void FrmKaryotype::showError(const std::string& text)
{
    clearResult();
    m_error->setText(qs(text));
    m_error->show();
    // The cells stay listed, so that the one that cannot be analysed can be taken out.
    QStringList files{QStringLiteral("The open project")};
    for (const AddedCell& cell : m_added)
        files << qs(cell.file);
    showCellList(files);
}

void FrmKaryotype::showCellList(const QStringList& details)
{
    if (details.size() < 2)
        return;
    m_cellsCaption->show();
    m_cells->show();
    m_removeCell->show();
    for (const QString& detail : details) {
        auto* item = new QListWidgetItem(detail, m_cells);
        item->setToolTip(detail);
    }
    m_removeCell->setEnabled(m_cells->currentRow() >= 1);
}

void FrmKaryotype::showResult(const KaryotypeResult& result)
{
    clearResult();
    m_error->hide();
    if (result.cells.empty())
        return;
    showGroups(result);
    m_pairing->showResult(result, pairing());
    showIndices(result);
    showCells(result);
}

void FrmKaryotype::showGroups(const KaryotypeResult& result)
{
    // Rows go in unsorted; the user's sort is applied once they are all there.
    m_groups->setSortingEnabled(false);
    const CellKaryotype& first = result.cells.front();
    m_groups->setRowCount(static_cast<int>(first.groups.size()));
    for (std::size_t g = 0; g < first.groups.size(); ++g) {
        const HomologueGroup& group = first.groups[g];
        const int row = static_cast<int>(g);
        auto put = [&](int column, QTableWidgetItem* item) {
            m_groups->setItem(row, column, readOnly(item));
        };
        put(Group, new NumberItem(QString::number(row + 1), row + 1));
        // Consecutive ranks as a range, a pairing's one by one.
        const bool consecutive = group.ranks.empty() ||
                                 group.lastRank - group.firstRank + 1 == static_cast<int>(group.ranks.size());
        const QString ranks =
            !consecutive ? joined(group.ranks)
            : group.firstRank == group.lastRank
                ? QString::number(group.firstRank)
                : QString::number(group.firstRank) + rangeDash + QString::number(group.lastRank);
        put(Ranks, new NumberItem(ranks, group.firstRank));

        // The classes of this group in every cell; one colour only where they agree.
        std::vector<CentromereClass> classes;
        for (const CellKaryotype& cell : result.cells)
            if (g < cell.groups.size() &&
                std::find(classes.begin(), classes.end(), cell.groups[g].centromereClass) == classes.end())
                classes.push_back(cell.groups[g].centromereClass);
        QStringList classTexts;
        for (const CentromereClass c : classes)
            classTexts << qs(std::string(classText(c)));
        auto* classItem = new QTableWidgetItem(classTexts.join(QStringLiteral("/")));
        classItem->setTextAlignment(Qt::AlignCenter);
        if (classes.size() == 1)
            classItem->setBackground(classColor(classes.front()));
        put(Class, classItem);

        if (!result.summary) {
            put(Chromosomes, new QTableWidgetItem(joined(group.chromosomes)));
            put(L, new NumberItem(numberText(group.L), group.L));
            put(S, new NumberItem(numberText(group.S), group.S));
            put(C, new NumberItem(numberText(group.C), group.C));
            put(R, new NumberItem(numberText(group.r), group.r));
            put(CI, new NumberItem(numberText(group.CI), group.CI));
            put(RL, new NumberItem(numberText(group.RL), group.RL));
            continue;
        }
        // Across cells the chromosomes and arms differ from cell to cell; the means tell.
        const GroupAcrossCells& across = result.summary->groups.at(g);
        put(Chromosomes, new QTableWidgetItem(absent));
        put(L, new NumberItem(absent, std::nullopt));
        put(S, new NumberItem(absent, std::nullopt));
        put(C, new NumberItem(meanSdText(across.C), across.C.mean));
        put(R, new NumberItem(meanSdText(across.r), across.r.mean));
        put(CI, new NumberItem(meanSdText(across.CI), across.CI.mean));
        put(RL, new NumberItem(meanSdText(across.RL), across.RL.mean));
    }
    m_groups->setSortingEnabled(true);
    m_groups->resizeColumnsToContents();
}

void FrmKaryotype::showIndices(const KaryotypeResult& result)
{
    const auto& definitions = karyotypeIndexDefinitions();
    m_indices->setRowCount(static_cast<int>(definitions.size()));
    for (std::size_t i = 0; i < definitions.size(); ++i) {
        const KaryotypeIndexDefinition& definition = definitions[i];
        const QString tip = QString::fromUtf8(definition.formula) + QStringLiteral("\n") +
                            QString::fromUtf8(definition.citation);
        const QString value = result.summary ? meanSdText(result.summary->indices[i])
                                             : numberText(result.cells.front().indices[i]);
        auto* name = readOnly(new QTableWidgetItem(QString::fromUtf8(definition.name)));
        auto* number = readOnly(new QTableWidgetItem(value));
        number->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        name->setToolTip(tip);
        number->setToolTip(tip);
        m_indices->setItem(static_cast<int>(i), 0, name);
        m_indices->setItem(static_cast<int>(i), 1, number);
    }
    m_indices->resizeColumnToContents(0);
}

void FrmKaryotype::showCells(const KaryotypeResult& result)
{
    const CellKaryotype& first = result.cells.front();
    auto showLabel = [](QLabel* label, const QString& text) {
        label->setText(text);
        label->setVisible(!text.isEmpty());
    };
    if (result.cells.size() == 1) {
        showLabel(m_formula,
                  first.formula.empty() ? QString() : QStringLiteral("Karyotype: ") + qs(first.formula));
        showLabel(m_stebbins, first.stebbins.empty()
                                  ? QString()
                                  : QStringLiteral("Stebbins class: ") + qs(first.stebbins));
        showLabel(m_excluded, first.excluded.empty()
                                  ? QString()
                                  : QStringLiteral("Excluded (no centromere): ") + joined(first.excluded));
        showLabel(m_remainder, qs(first.remainderNote));
        return;
    }
    // Each cell keeps its own formula, class and exclusions; the list tells them apart.
    QStringList details;
    for (const CellKaryotype& cell : result.cells) {
        QStringList parts{qs(cell.file), qs(cell.formula)};
        if (!cell.stebbins.empty())
            parts << QStringLiteral("Stebbins ") + qs(cell.stebbins);
        if (!cell.excluded.empty())
            parts << QStringLiteral("excluded ") + joined(cell.excluded);
        if (!cell.remainderNote.empty())
            parts << qs(cell.remainderNote);
        parts.removeAll(QString());
        details << parts.join(QStringLiteral(" \u2014 "));
    }
    showCellList(details);
}

} // namespace kg
