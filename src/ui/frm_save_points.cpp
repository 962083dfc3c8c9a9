#include "frm_save_points.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kg {

FrmSavePoints::FrmSavePoints(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSavePoints"));
    setWindowTitle(QStringLiteral("Save Current Points List"));
    auto* text = new QLabel(QStringLiteral("The current list of point types has been modified since it was last "
                                           "saved.  You must save this points list before you save the project; "
                                           "otherwise data related to point types will be lost.  Would you like "
                                           "to save the points list now?"),
                            this);
    text->setWordWrap(true);
    auto* save = new QPushButton(QStringLiteral("&Save Points List"), this);
    save->setObjectName(QStringLiteral("cmdSavePoints"));
    save->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    connect(save, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(save);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addLayout(buttons);
    setMinimumWidth(420);
}

} // namespace kg
