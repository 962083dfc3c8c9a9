#include "ui/citing_window.h"

#include "ui/help_links.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kg {

CitingWindow::CitingWindow(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmCiting"));
    setWindowTitle(QStringLiteral("Citing Karyographer"));
    auto* text =
        new QLabel(QStringLiteral("If you publish measurements made with this program, please cite it as:\n\n"
                                  "Karyographer: chromosome measurement on metaphase images, version %1. %2")
                       .arg(QApplication::applicationVersion(), QString::fromLatin1(programWebPage)),
                   this);
    text->setObjectName(QStringLiteral("lblCitation"));
    text->setWordWrap(true);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addWidget(ok, 0, Qt::AlignRight);
    setMinimumWidth(420);
}

} // namespace kg
