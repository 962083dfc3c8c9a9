#include "ui/frm_idiogram.h"

#include "idiogram/idiogram_drawing.h"
#include "platform/dialogs.h"
#include "ui/tool_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QScrollArea>

namespace kg {

FrmIdiogram::FrmIdiogram(Dialogs& dialogs, Save save, QWidget* parent)
    : QMainWindow(parent, Qt::Window), m_dialogs(dialogs), m_save(std::move(save)),
      m_picture(std::make_unique<RecordedPicture>())
{
    setObjectName(QStringLiteral("frmIdiogram"));
    setWindowTitle(QStringLiteral("Idiogram"));
    auto* scroll = new QScrollArea(this);
    m_view = new QLabel(scroll);
    m_view->setObjectName(QStringLiteral("picIdiogram"));
    m_view->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    scroll->setWidget(m_view);
    scroll->setWidgetResizable(false);
    setCentralWidget(scroll);

    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnuIdioFile"));
    // Close has no action of its own.
    QAction* saveAction = file->addAction(QStringLiteral("&Save Idiogram"));
    saveAction->setObjectName(QStringLiteral("mnuIdioSave"));
    QAction* saveAsAction = file->addAction(QStringLiteral("S&ave Idiogram as..."));
    saveAsAction->setObjectName(QStringLiteral("mnuIdioSaveAs"));
    file->addSeparator()->setObjectName(QStringLiteral("mnuIdioBlank1"));
    m_add = file->addAction(QStringLiteral("&Add..."));
    m_add->setObjectName(QStringLiteral("mnuIdioAdd"));
    m_addSeparator = file->addSeparator();
    m_addSeparator->setObjectName(QStringLiteral("mnuIdioBlank2"));
    file->addAction(QStringLiteral("C&lose"))->setObjectName(QStringLiteral("mnuIdioClose"));
    connect(saveAction, &QAction::triggered, this, [this] { saveUnder(m_savedAs); });
    connect(saveAsAction, &QAction::triggered, this, [this] { saveUnder({}); });
    resize(640, 600);
    addCloseKeys(*this);
}

IdiogramSurface& FrmIdiogram::surface()
{
    return *m_picture;
}

const QImage& FrmIdiogram::picture() const
{
    return m_picture->image();
}

void FrmIdiogram::saveUnder(const std::string& savedAs)
{
    if (std::optional<std::string> written = m_save(*m_picture, savedAs))
        m_savedAs = std::move(*written);
}

void FrmIdiogram::discardWindow()
{
    close();
}

void FrmIdiogram::closeEvent(QCloseEvent* event)
{
    // The next drawing starts on an empty, unsaved picture, as a newly opened window would.
    m_picture = std::make_unique<RecordedPicture>();
    m_savedAs.clear();
    m_view->clear();
    QMainWindow::closeEvent(event);
}

void FrmIdiogram::showWindow()
{
    m_view->setPixmap(QPixmap::fromImage(m_picture->image()));
    m_view->resize(m_picture->image().size());
    show();
    raise();
}

void FrmIdiogram::dataError(int chromosome)
{
    m_dialogs.message(idiogramDataErrorMessage(chromosome));
}

void FrmIdiogram::setComparison(bool comparison)
{
    m_add->setVisible(comparison);
    m_addSeparator->setVisible(comparison);
}

} // namespace kg
