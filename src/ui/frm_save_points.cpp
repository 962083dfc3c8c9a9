#include "ui/frm_save_points.h"

#include "ui/dialog_buttons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kg {

FrmSavePoints::FrmSavePoints(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSavePoints"));
    setWindowTitle(QStringLiteral("Save Current Points List"));
    auto* text =
        new QLabel(QStringLiteral("The current list of point types has been modified since it was last "
                                  "saved.  You must save this points list before you save the project; "
                                  "otherwise data related to point types will be lost.  Would you like "
                                  "to save the points list now?"),
                   this);
    text->setWordWrap(true);
    auto* save = dialogButton(*this, "cmdSavePoints", QStringLiteral("&Save Points List"), true);
    auto* cancel = dialogButton(*this, "cmdCancel", QStringLiteral("Cancel"));
    connect(save, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = buttonRow({save, cancel});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addLayout(buttons);
    setMinimumWidth(420);
}

} // namespace kg
