#pragma once

#include <QWidget>

#include <string>
#include <vector>

namespace kg {

// frmSummary: lines of text printed in a fixed-pitch font, so the table header aligns.
// Esc and Ctrl+W close it.
class FrmSummary : public QWidget {
    Q_OBJECT
public:
    explicit FrmSummary(QWidget* parent);

    void setLines(const std::vector<std::string>& lines);
    const QStringList& lines() const { return m_lines; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QStringList m_lines;
};

} // namespace kg
