#include "ui/frm_open_report.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace kg {

FrmOpenReport::FrmOpenReport(const std::vector<std::string>& names, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmOpenReport"));
    setWindowTitle(QStringLiteral("Load Report Format"));
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("lstReports"));
    for (const std::string& name : names)
        m_list->addItem(QString::fromStdString(name));
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("cmdCancel"));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    layout->addLayout(buttons);

    connect(m_list, &QListWidget::itemClicked, this, [this] { m_chosen = m_list->currentRow() + 1; });
    connect(m_list, &QListWidget::itemDoubleClicked, this, [this] {
        m_chosen = m_list->currentRow() + 1;
        accept();
    });
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

} // namespace kg
