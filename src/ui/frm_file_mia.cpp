#include "ui/frm_file_mia.h"

#include "ui/dialog_buttons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace kg {

FrmFileMIA::FrmFileMIA(const QString& missingPath, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmFileMIA"));
    setWindowTitle(QStringLiteral("File is Missing"));

    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("Picture1"));
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32));
    auto* intro = new QLabel(
        QStringLiteral(
            "A file required for this Karyographer project cannot be found in its original location:"),
        this);
    intro->setWordWrap(true);
    auto* fileName = new QLabel(missingPath, this);
    fileName->setObjectName(QStringLiteral("lblFileName"));
    fileName->setWordWrap(true);
    fileName->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* advice =
        new QLabel(QStringLiteral("If this file has been moved to a different location, select the Locate "
                                  "File button to find it.  If this file has been deleted, this "
                                  "Karyographer project cannot be opened."),
                   this);
    advice->setWordWrap(true);

    auto* locate = dialogButton(*this, "cmdLocateFile", QStringLiteral("&Locate File..."), true);
    auto* cancel = dialogButton(*this, "cmdCancel", QStringLiteral("Cancel"));
    connect(locate, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* texts = new QVBoxLayout;
    texts->addWidget(intro);
    texts->addWidget(fileName);
    texts->addWidget(advice);
    auto* top = new QHBoxLayout;
    top->addWidget(icon, 0, Qt::AlignTop);
    top->addLayout(texts, 1);
    auto* buttons = buttonRow({locate, cancel});
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);
    setMinimumWidth(440);
}

} // namespace kg
