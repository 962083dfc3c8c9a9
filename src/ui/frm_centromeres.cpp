#include "frm_centromeres.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kg {

FrmCentromeres::FrmCentromeres(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmCentromeres"));
    setWindowTitle(QStringLiteral("Too Many Centromeres"));
    auto* text = new QLabel(
        QStringLiteral("You have already marked a centromere on this chromosome.  Do you want to replace it?"), this);
    text->setWordWrap(true);
    auto* replace = new QPushButton(QStringLiteral("&Replace"), this);
    replace->setObjectName(QStringLiteral("cmdReplaceCent"));
    replace->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("cmdCancelCent"));
    connect(replace, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(replace);
    buttons->addWidget(cancel);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addLayout(buttons);
    setMinimumWidth(360);
}

} // namespace kg
