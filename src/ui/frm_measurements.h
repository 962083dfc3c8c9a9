#pragma once

#include "commands/measurements_host.h"

#include <QDockWidget>
#include <functional>
#include <optional>
#include <vector>

class QTableWidget;

namespace kg {

// frmMeasurements, "Measurements": a dock window listing the finished chromosomes with
// their lengths, arms, r, CI, class and heterochromatin share, sortable by any column.
// Choosing a row tells the window to highlight that chromosome; Ctrl+C copies the
// selected rows (or all) as tab-separated text with the heading line; Export CSV... is
// handed on.
class FrmMeasurements : public QDockWidget, public MeasurementsHost {
    Q_OBJECT
public:
    FrmMeasurements(std::function<void()> exportCsv, QWidget* parent);

    bool isShown() const override { return isVisible(); }
    void showWindow() override;
    void showTable(const MeasurementTable& table) override;

    // The chromosome of the current row while the window shows.
    std::optional<int> highlightedChromosome() const;

    // What Ctrl+C puts on the clipboard: the selected rows in the order shown, or every row.
    QString copiedText() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    // The user chose the row of chromosome `number`; 0 when no row is chosen any more.
    void chromosomeChosen(int number);

private:
    // Indices into m_table.rows of `rows` (rows of the view), in the order shown.
    std::vector<std::size_t> tableRows(const std::vector<int>& rows) const;

    MeasurementTable m_table;
    bool m_shownOnce = false;
    int m_contentWidth = 0; // of every column
    QTableWidget* m_rows = nullptr;
};

} // namespace kg
