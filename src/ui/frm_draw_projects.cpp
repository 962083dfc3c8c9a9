#include "ui/frm_draw_projects.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kg {

FrmDrawProjects::FrmDrawProjects(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmDrawProjects"));
    setWindowTitle(QStringLiteral("Draw"));
    auto* multiple = new QRadioButton(QStringLiteral("Compare selected chromosomes from one or more projects "
                                                     "(Note: all projects must use the same points file)"),
                                      this);
    multiple->setObjectName(QStringLiteral("optMultProjects"));
    m_single = new QRadioButton(
        QStringLiteral("Generate an idiogram for all chromosomes in the current project"), this);
    m_single->setObjectName(QStringLiteral("optSingleProjectSet"));
    m_single->setChecked(true);
    auto* kind = new QButtonGroup(this);
    kind->addButton(multiple);
    kind->addButton(m_single);

    auto* sort = new QGroupBox(this);
    sort->setObjectName(QStringLiteral("fraSort"));
    auto* byScan = new QRadioButton(QStringLiteral("Sort by scan order"), sort);
    byScan->setObjectName(QStringLiteral("optSortByScan"));
    m_byRank = new QRadioButton(QStringLiteral("Sort by rank order"), sort);
    m_byRank->setObjectName(QStringLiteral("optSortByRank"));
    m_byRank->setChecked(true);
    auto* sortLayout = new QVBoxLayout(sort);
    sortLayout->addWidget(byScan);
    sortLayout->addWidget(m_byRank);

    auto* next = new QPushButton(QStringLiteral("&Next"), this);
    next->setObjectName(QStringLiteral("cmdNext"));
    next->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(next);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(multiple);
    layout->addWidget(m_single);
    layout->addWidget(sort);
    layout->addLayout(buttons);

    connect(multiple, &QRadioButton::clicked, this, [byScan, this] {
        byScan->setEnabled(false);
        m_byRank->setEnabled(false);
    });
    connect(m_single, &QRadioButton::clicked, this, [byScan, this] {
        byScan->setEnabled(true);
        m_byRank->setEnabled(true);
    });
    connect(next, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

DrawingChoice FrmDrawProjects::choice() const
{
    return DrawingChoice{m_single->isChecked(), m_byRank->isChecked()};
}

} // namespace kg
