#include "ui/frm_centromeres.h"

#include "ui/dialog_buttons.h"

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
        QStringLiteral(
            "You have already marked a centromere on this chromosome.  Do you want to replace it?"),
        this);
    text->setWordWrap(true);
    auto* replace = dialogButton(*this, "cmdReplaceCent", QStringLiteral("&Replace"), true);
    auto* cancel = dialogButton(*this, "cmdCancelCent", QStringLiteral("Cancel"));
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
