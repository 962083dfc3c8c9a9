#include "ui/about_window.h"

#include "ui/help_links.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kg {

AboutWindow::AboutWindow(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About Karyographer"));

    auto* name = new QLabel(QStringLiteral("<h2>Karyographer</h2>"), this);
    auto* version = new QLabel(QStringLiteral("Version %1").arg(QApplication::applicationVersion()), this);
    version->setObjectName(QStringLiteral("lblVersion"));
    auto* purpose =
        new QLabel(QStringLiteral("Measures chromosomes on microscope images of metaphase spreads: "
                                  "lengths, arms, chromatin and marked points."),
                   this);
    purpose->setWordWrap(true);
    auto* link =
        new QLabel(QStringLiteral("<a href=\"%1\">%1</a>").arg(QString::fromLatin1(programWebPage)), this);
    link->setObjectName(QStringLiteral("lblWebPage"));
    link->setOpenExternalLinks(true);

    m_preferences = new QPushButton(QStringLiteral("User Preferences"), this);
    m_preferences->setObjectName(QStringLiteral("cmdUserPrefs"));
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_preferences);
    buttons->addStretch(1);
    buttons->addWidget(ok);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(name);
    layout->addWidget(version);
    layout->addWidget(purpose);
    layout->addWidget(link);
    layout->addLayout(buttons);
    setMinimumWidth(380);
}

} // namespace kg
