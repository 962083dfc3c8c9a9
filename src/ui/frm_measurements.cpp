#include "ui/frm_measurements.h"

#include "model/number_text.h"
#include "reports/measurement_text.h"
#include "ui/frm_karyotype.h"
#include "ui/number_table_item.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <set>

namespace kg {

namespace {

constexpr int decimals = 2;
constexpr int rowIndexRole = Qt::UserRole;

QString shownText(const MeasurementRow& row, MeasurementColumn column)
{
    switch (column) {
    case MeasurementColumn::Number:
    case MeasurementColumn::Rank:
    case MeasurementColumn::Class:
        return QString::fromStdString(measurementText(row, column, LengthUnit::Pixels));
    default:
        break;
    }
    const std::optional<double> value = measurementValue(row, column);
    return value ? QString::fromStdString(fixedText(*value, decimals)) : QStringLiteral("\u2013");
}

} // namespace

FrmMeasurements::FrmMeasurements(std::function<void()> exportCsv, QWidget* parent) : QDockWidget(parent)
{
    setObjectName(QStringLiteral("frmMeasurements"));
    setWindowTitle(QStringLiteral("Measurements"));

    // Asks to be as wide as the table's columns.
    class Body : public QWidget {
    public:
        Body(const int& contentWidth, QWidget* parent) : QWidget(parent), m_width(contentWidth) {}
        QSize sizeHint() const override { return {m_width + 8, QWidget::sizeHint().height()}; }

    private:
        const int& m_width;
    };
    auto* body = new Body(m_contentWidth, this);
    m_rows = new QTableWidget(0, static_cast<int>(measurementColumnCount), body);
    m_rows->setObjectName(QStringLiteral("tblMeasurements"));
    m_rows->verticalHeader()->hide();
    m_rows->verticalHeader()->setDefaultSectionSize(m_rows->fontMetrics().height() + 6);
    m_rows->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_rows->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_rows->horizontalHeader()->setSortIndicator(0, Qt::AscendingOrder);
    m_rows->setSortingEnabled(true);

    auto* exportButton = new QPushButton(QStringLiteral("&Export CSV..."), body);
    exportButton->setObjectName(QStringLiteral("cmdExportCsv"));
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_rows, 1);
    layout->addWidget(exportButton, 0, Qt::AlignRight);
    setWidget(body);

    // Ctrl+C is also the Centromere item's key; over the table it copies, as in any table.
    m_rows->installEventFilter(this);

    connect(exportButton, &QPushButton::clicked, this, [exportCsv = std::move(exportCsv)] {
        if (exportCsv)
            exportCsv();
    });
    connect(m_rows, &QTableWidget::currentCellChanged, this, [this](int row) {
        const QTableWidgetItem* item = row >= 0 ? m_rows->item(row, 0) : nullptr;
        emit chromosomeChosen(item != nullptr ? m_table.rows.at(item->data(rowIndexRole).toUInt()).number
                                              : 0);
    });
    showTable({});
}

bool FrmMeasurements::eventFilter(QObject* watched, QEvent* event)
{
    const bool key = event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress;
    if (watched != m_rows || !key || !static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy))
        return QDockWidget::eventFilter(watched, event);
    event->accept();
    if (event->type() == QEvent::KeyPress)
        QApplication::clipboard()->setText(copiedText());
    return true;
}

void FrmMeasurements::showWindow()
{
    show();
    raise();
}

void FrmMeasurements::showTable(const MeasurementTable& table)
{
    // The same rows keep their order, selection and highlight.
    if (m_shownOnce && table == m_table)
        return;
    m_shownOnce = true;
    const bool chosen = m_rows->currentRow() >= 0;
    m_table = table;
    {
        const QSignalBlocker blocker(m_rows);
        m_rows->setSortingEnabled(false);
        m_rows->clearContents();
        m_rows->setRowCount(static_cast<int>(m_table.rows.size()));
        QStringList titles;
        for (const MeasurementColumn column : measurementColumns())
            // The unit on a line of its own keeps the columns narrow.
            titles << QString::fromStdString(measurementColumnTitle(column, m_table.unit))
                          .replace(QStringLiteral(" ("), QStringLiteral("\n("));
        m_rows->setHorizontalHeaderLabels(titles);
        for (std::size_t r = 0; r < m_table.rows.size(); ++r) {
            const MeasurementRow& row = m_table.rows[r];
            for (std::size_t c = 0; c < measurementColumnCount; ++c) {
                const MeasurementColumn column = measurementColumns()[c];
                auto* item = new NumberItem(shownText(row, column), measurementValue(row, column));
                item->setData(rowIndexRole, static_cast<unsigned>(r));
                if (column == MeasurementColumn::Class && row.centromereClass) {
                    item->setTextAlignment(Qt::AlignCenter);
                    item->setBackground(classColor(*row.centromereClass));
                }
                m_rows->setItem(static_cast<int>(r), static_cast<int>(c), item);
            }
        }
        m_rows->setSortingEnabled(true);
        m_rows->setCurrentCell(-1, -1);
        m_rows->clearSelection();
    }
    m_rows->resizeColumnsToContents();
    m_contentWidth = 2 * m_rows->frameWidth() + m_rows->verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < m_rows->columnCount(); ++c)
        m_contentWidth += m_rows->columnWidth(c);
    // Rows that changed may belong to other chromosomes now: nothing stays highlighted.
    if (chosen)
        emit chromosomeChosen(0);
}

std::optional<int> FrmMeasurements::highlightedChromosome() const
{
    const int row = m_rows->currentRow();
    if (!isVisible() || row < 0 || !m_rows->item(row, 0)->isSelected())
        return std::nullopt;
    return m_table.rows.at(m_rows->item(row, 0)->data(rowIndexRole).toUInt()).number;
}

std::vector<std::size_t> FrmMeasurements::tableRows(const std::vector<int>& rows) const
{
    std::vector<std::size_t> indices;
    for (const int row : rows)
        indices.push_back(m_rows->item(row, 0)->data(rowIndexRole).toUInt());
    return indices;
}

QString FrmMeasurements::copiedText() const
{
    std::set<int> selected;
    for (const QModelIndex& index : m_rows->selectionModel()->selectedRows())
        selected.insert(index.row());
    std::vector<int> rows(selected.begin(), selected.end());
    if (rows.empty())
        for (int row = 0; row < m_rows->rowCount(); ++row)
            rows.push_back(row);
    return QString::fromStdString(measurementsTabText(m_table, tableRows(rows)));
}

} // namespace kg
