#include "ui/frm_summary.h"

#include "ui/tool_window.h"

#include <QFontDatabase>
#include <QPainter>

namespace kg {

FrmSummary::FrmSummary(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmSummary"));
    setWindowTitle(QStringLiteral("Stupid Form #2"));
    setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    setAutoFillBackground(true);
    setPalette(QPalette(Qt::white));
    addCloseKeys(*this);
}

void FrmSummary::setLines(const std::vector<std::string>& lines)
{
    m_lines.clear();
    for (const std::string& line : lines)
        m_lines << QString::fromStdString(line);
    const QFontMetrics metrics(font());
    int width = 0;
    for (const QString& line : m_lines)
        width = std::max(width, metrics.horizontalAdvance(line));
    resize(width + 24, metrics.lineSpacing() * static_cast<int>(m_lines.size()) + 24);
    update();
}

void FrmSummary::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QFontMetrics metrics(font());
    int y = 12 + metrics.ascent();
    for (const QString& line : m_lines) {
        painter.drawText(12, y, line);
        y += metrics.lineSpacing();
    }
}

} // namespace kg
