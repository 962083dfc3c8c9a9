#include "main_window.h"

#include "about_window.h"
#include "check_bitmap_header.h"
#include "citing_window.h"
#include "comments_window.h"
#include "completion.h"
#include "frm_add_text.h"
#include "frm_summary.h"
#include "help_links.h"
#include "image_export.h"
#include "image_view.h"
#include "menu_binder.h"
#include "menu_tree.h"
#include "overlay_commands.h"
#include "point_marking.h"
#include "project_commands.h"
#include "project_menu_commands.h"
#include "qt_dialogs.h"
#include "report_error.h"
#include "status_panels.h"
#include "storage_errors.h"
#include "summary.h"
#include "tracing.h"
#include "undo.h"
#include "zoom.h"

#include <QCloseEvent>
#include <QColorDialog>
#include <QCursor>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QFontDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QUrl>

namespace kg {

MainWindow::MainWindow(Menus& menus, StatusBar& status, QWidget* parent)
    : MainWindow(menus, status, nullptr, parent)
{
}

MainWindow::MainWindow(Menus& menus, StatusBar& status, Dialogs& dialogs, QWidget* parent)
    : MainWindow(menus, status, &dialogs, parent)
{
}

MainWindow::MainWindow(Menus& menus, StatusBar& status, Dialogs* dialogs, QWidget* parent)
    : QMainWindow(parent), m_menus(menus), m_status(status),
      m_ownDialogs(dialogs != nullptr ? nullptr : std::make_unique<QtDialogs>(this)),
      m_dialogs(dialogs != nullptr ? *dialogs : *m_ownDialogs),
      m_imageView(new ImageView(m_set, m_prefs, m_status, m_dialogs, m_project.ImageOpen, this)),
      m_measuring{m_set, m_prefs, m_dialogs, m_menus, m_status, m_imageView->surface(), *this},
      m_projectContext{m_measuring, m_project, *this}
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Karyographer"));
    setCentralWidget(m_imageView);

    statusBar()->setObjectName(QStringLiteral("sbrMain"));
    m_statusPanels = new StatusPanels(m_status, *statusBar());
    m_menuBinder = new MenuBinder(m_menus, *menuBar(), *this);

    const std::string home = QDir::homePath().toStdString();
    m_prefs.ImagesDir = home;
    m_prefs.PointsDir = home;
    m_prefs.ProjectsDir = home;
    m_menus.setCaption("mnuAutoScroll",
                       m_prefs.AutoScroll ? "Disable A&utomatic Scrolling" : "Enable A&utomatic Scrolling");
    installBuiltInPointTypes(m_set);

    auto chooseFont = [this](const QFont& start) -> std::optional<QFont> {
        bool chosen = false;
        const QFont font = QFontDialog::getFont(&chosen, start, this);
        return chosen ? std::optional<QFont>(font) : std::nullopt;
    };
    auto chooseColor = [this](const QColor& start) -> std::optional<QColor> {
        const QColor color = QColorDialog::getColor(start, this);
        return color.isValid() ? std::optional<QColor>(color) : std::nullopt;
    };
    m_addText = new FrmAddText(chooseFont, chooseColor, this);

    registerCommands();
    connectImageView();
    connectTextEntry();
    // The project file takes the comments from the project state, so it follows every edit.
    connect(&m_comments, &QTextDocument::contentsChanged, this, [this] {
        m_project.Comments = CommentsBlock{CommentsBlock::Kind::RichText, m_comments.toHtml().toStdString()};
        m_set.ProjectChanged = true;
    });
}

MainWindow::~MainWindow() = default;

void MainWindow::centerOnScreen()
{
    const QScreen* screen = this->screen() != nullptr ? this->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    const QRect available = screen->geometry();
    const int width = static_cast<int>(available.width() * 0.8);
    const int height = static_cast<int>(available.height() * 0.8);
    resize(width, height);
    move(available.x() + (available.width() - width) / 2, available.y() + (available.height() - height) / 2);
}

void MainWindow::trapped(const std::function<void()>& command)
{
    runTrapped(m_dialogs, "frmMain", command);
}

void MainWindow::registerCommands()
{
    MenuBinder& binder = *m_menuBinder;
    auto command = [this, &binder](const std::string& name, std::function<void(MeasuringContext&)> action) {
        binder.setCommand(name, [this, action] { trapped([this, action] { action(m_measuring); }); });
    };

    command("mnuBackspace", undoStep);
    command("mnuRestart", restartChromosome);
    command("mnuRestartSet", restartSet);
    command("mnuEuchromatin", euchromatinSwitch);
    command("mnuHeterochromatin", heterochromatinSwitch);
    command("mnuHetEu", toggleChromatin);
    command("mnuCentromere", markCentromere);
    command("mnuMouseCent", markCentromere);
    command("mnuFinish", finishCommand);
    command("mnuNewP", [](MeasuringContext& ctx) { defineType(ctx, DefineOrigin::PointsMenu); });
    command("mnuNewPoint", [](MeasuringContext& ctx) { defineType(ctx, DefineOrigin::MouseMenu); });
    for (int k = 1; k <= limits::maxPointTypes; ++k) {
        command(indexedName("mnuP", k), [k](MeasuringContext& ctx) { placePoint(ctx, k); });
        command(indexedName("mnuPoints", k), [k](MeasuringContext& ctx) { placePoint(ctx, k); });
    }

    auto project = [this, &binder](const std::string& name, std::function<void(ProjectContext&)> action) {
        binder.setCommand(name, [this, action] { trapped([this, action] { action(m_projectContext); }); });
    };
    project("mnuNewProject", newProject);
    project("mnuOpenProject", openProject);
    project("mnuSaveProject", [](ProjectContext& ctx) { saveProject(ctx); });
    project("mnuSaveProjectAs", [](ProjectContext& ctx) { saveProjectAs(ctx); });
    project("mnuOpenPoints", openPointsList);
    project("mnuSavePoints", [](ProjectContext& ctx) { savePoints(ctx); });
    project("mnuSavePointsAs", [](ProjectContext& ctx) { savePointsCopy(ctx); });
    project("MnuInit", [](ProjectContext& ctx) { showInitialSettings(ctx, false); });
    binder.setCommand("mnuNotes", [this] { trapped([this] { openComments(); }); });
    binder.setCommand("mnuExit", [this] { close(); });

    using Overlay = ::kg::Overlay;
    for (Overlay overlay : {Overlay::HideOldTracing, Overlay::HideOldText}) {
        binder.setCommand(menuItemOf(overlay), [this, overlay] {
            trapped([this, overlay] {
                OverlayContext context{m_imageView->state(), m_menus, [this] { repaint(); }};
                toggleOverlay(context, overlay);
            });
        });
    }
    for (auto [name, copy] : {std::pair{"mnuSaveImageAs", ImageCopy::Composite},
                              std::pair{"mnuImageSaveTracing", ImageCopy::Tracing}}) {
        binder.setCommand(name, [this, copy = copy] {
            ImageExportContext context{
                m_imageView->state(),
                m_imageView->canvas(),
                m_menus,
                m_dialogs,
                m_project.ImageOpen,
                m_project.ProjectName,
                m_prefs.ImagesDir,
                [this](int& newLevel, int oldLevel) { m_imageView->redrawImage(newLevel, oldLevel); },
                [this](bool shown) { m_imageView->setPictureShown(shown); }};
            saveImageCopy(context, copy);
        });
    }
    binder.setCommand("mnuAddText", [this] {
        trapped([this] {
            TextAnnotationContext context = textContext();
            addTextCommand(context);
        });
    });

    binder.setCommand("mnuZoomIn", [this] { trapped([this] { m_imageView->zoomIn(); }); });
    binder.setCommand("mnuZoomOut", [this] { trapped([this] { m_imageView->zoomOut(); }); });
    binder.setCommand("mnuZoomFactor", [this] { trapped([this] { m_imageView->chooseZoomFactor(); }); });
    binder.setCommand("mnuAutoScroll", [this] { toggleAutoScroll(); });

    binder.setCommand("mnuDisplayChromosomeNow", [this] { showSummary(); });
    binder.setCommand("mnuEnableChromosomeDisplay", [this] {
        m_menus.setChecked("mnuEnableChromosomeDisplay", !m_menus.item("mnuEnableChromosomeDisplay").checked);
    });
    for (const char* name : {"mnuDisplayIdiogram", "mnuCentromereSize", "mnuPointSize"})
        binder.setCommand(name, [this] { showNotYetImplemented(); });

    binder.setCommand("mnuHelpTopics",
                      [] { QDesktopServices::openUrl(QUrl(QString::fromLatin1(programWebPage))); });
    binder.setCommand("mnuCiting", [this] {
        CitingWindow window(this);
        window.exec();
    });
    binder.setCommand("mnuAbout", [this] {
        AboutWindow window(this);
        window.exec();
    });
}

void MainWindow::connectImageView()
{
    connect(m_imageView, &ImageView::mousePressed, this,
            [this](MouseButton button, Modifiers modifiers, KeysHeld keys, PointF position) {
                trapped([&] { traceClick(m_measuring, button, modifiers, keys, position); });
            });
    connect(m_imageView, &ImageView::doubleClicked, this,
            [this] { trapped([this] { finishCommand(m_measuring); }); });
    connect(m_imageView, &ImageView::undoRequested, this,
            [this] { trapped([this] { undoStep(m_measuring); }); });
    connect(m_imageView, &ImageView::zoomInRequested, this,
            [this] { trapped([this] { m_imageView->zoomIn(); }); });
    connect(m_imageView, &ImageView::zoomOutRequested, this,
            [this] { trapped([this] { m_imageView->zoomOut(); }); });
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    bool mayClose = false;
    trapped([this, &mayClose] { mayClose = confirmLeaving(m_projectContext); });
    if (mayClose)
        event->accept();
    else
        event->ignore();
}

void MainWindow::openComments()
{
    if (!m_project.ImageOpen) {
        m_dialogs.message(Message{"Karyographer",
                                  "You must create or open a \nproject before entering notes.",
                                  MessageIcon::Exclamation, MessageButtons::Ok});
        return;
    }
    if (m_commentsWindow == nullptr) {
        const bool older = m_project.Comments.kind == CommentsBlock::Kind::Foreign;
        m_commentsWindow = new CommentsWindow(m_comments, older, this);
    }
    m_commentsWindow->show();
    m_commentsWindow->raise();
    m_commentsWindow->activateWindow();
}

void MainWindow::keyReleaseEvent(QKeyEvent* event)
{
    // Keys the image view did not take: the zoom keys work wherever the focus is.
    if (m_project.ImageOpen && !event->isAutoRepeat()) {
        const int key = event->key();
        if (key == Qt::Key_Equal || key == Qt::Key_Plus) {
            trapped([this] { m_imageView->zoomIn(); });
            return;
        }
        if (key == Qt::Key_Minus) {
            trapped([this] { m_imageView->zoomOut(); });
            return;
        }
    }
    QMainWindow::keyReleaseEvent(event);
}

void MainWindow::toggleAutoScroll()
{
    m_prefs.AutoScroll = !m_prefs.AutoScroll;
    m_menus.setCaption("mnuAutoScroll",
                       m_prefs.AutoScroll ? "Disable A&utomatic Scrolling" : "Enable A&utomatic Scrolling");
}

void MainWindow::showNotYetImplemented()
{
    m_dialogs.message(Message{"Karyographer", "Not yet implemented", MessageIcon::None, MessageButtons::Ok});
}

void MainWindow::showSummary()
{
    auto* summary = findChild<FrmSummary*>(QStringLiteral("frmSummary"));
    if (summary == nullptr)
        summary = new FrmSummary(this);
    summary->setLines(summaryLines(m_set));
    summary->show();
}

float MainWindow::zoomFactor() const
{
    return m_imageView->zoomFactor();
}

void MainWindow::repaint()
{
    ViewState& view = m_imageView->state();
    m_imageView->redrawImage(view.ZoomLevel, view.ZoomLevel);
}

void MainWindow::autoScroll(PointF click)
{
    m_imageView->autoScrollView(click);
}

void MainWindow::popupMouseMenu()
{
    if (QMenu* menu = m_menuBinder->popup("mnuMouse"))
        menu->exec(QCursor::pos());
}

bool MainWindow::textPlacementArmed() const
{
    return m_textPlacement.AddTextArmed;
}

void MainWindow::addTextAt(PointF position)
{
    TextAnnotationContext context = textContext();
    ::kg::addTextAt(context, position);
}

void MainWindow::showTextEntryAt(PointF position)
{
    TextAnnotationContext context = textContext();
    ::kg::showTextEntryAt(context, position);
}

TextAnnotationContext MainWindow::textContext()
{
    return TextAnnotationContext{m_textPlacement,
                                 m_imageView->state(),
                                 m_set,
                                 m_dialogs,
                                 [this](bool textPointer) {
                                     m_imageView->setPointer(textPointer ? ViewPointer::IBeam
                                                                         : ViewPointer::CursorStyle);
                                 },
                                 [this](const QFont& defaultFont) { m_addText->open(defaultFont); },
                                 [this](PointF topLeft, const std::string& text, const TextStyle& style) {
                                     m_imageView->drawText(topLeft, text, style);
                                 }};
}

void MainWindow::connectTextEntry()
{
    // Each choice in the text entry runs as a command of that window.
    auto inTextEntry = [this](const std::function<void(TextAnnotationContext&)>& action) {
        runTrapped(m_dialogs, "frmAddText", [this, &action] {
            TextAnnotationContext context = textContext();
            action(context);
        });
    };
    connect(m_addText, &FrmAddText::fontChosen, this, [inTextEntry](const QFont& font) {
        inTextEntry([&font](TextAnnotationContext& context) { takeTextFont(context, font); });
    });
    connect(m_addText, &FrmAddText::colorChosen, this, [inTextEntry](const QColor& color) {
        inTextEntry([&color](TextAnnotationContext& context) { takeTextColor(context, color); });
    });
    connect(m_addText, &FrmAddText::textConfirmed, this, [inTextEntry](const QString& text) {
        inTextEntry([&text](TextAnnotationContext& context) { confirmText(context, text); });
    });
    connect(m_addText, &FrmAddText::cancelled, this, [inTextEntry] { inTextEntry(cancelText); });
}

void MainWindow::setBusy(bool busy)
{
    m_imageView->setPointer(busy ? ViewPointer::Hourglass : ViewPointer::CursorStyle);
}

void MainWindow::hideImage()
{
    m_imageView->setPictureShown(false);
}

bool MainWindow::checkBitmap(const std::string& path)
{
    // A refused file must leave the open project as it was, its bitmap header included.
    ViewState& view = m_imageView->state();
    const BitmapHeader previous = view.BitmapHeader;
    bool isBitmap = true;
    checkBitmapHeader(path, view, isBitmap, m_set.ImageResolution, m_dialogs);
    if (!isBitmap)
        view.BitmapHeader = previous;
    return isBitmap;
}

void MainWindow::newComments()
{
    m_project.Comments = CommentsBlock{};
}

void MainWindow::showProjectComments()
{
    closeComments();
    const QSignalBlocker quiet(m_comments);
    if (m_project.Comments.kind == CommentsBlock::Kind::RichText)
        m_comments.setHtml(QString::fromStdString(m_project.Comments.bytes));
    else
        m_comments.clear();
    m_comments.clearUndoRedoStacks();
}

void MainWindow::closeComments()
{
    if (m_commentsWindow != nullptr)
        m_commentsWindow->close();
}

void MainWindow::loadImage()
{
    m_imageView->loadImage(m_set.ImagePath);
    showProjectComments();
    if (m_project.NewProjectPending)
        showInitialSettings(m_projectContext, true);
    m_project.NewProjectPending = false;
    m_set.Ranked = false;
    prepareChromosome(m_measuring);
}

std::string MainWindow::zoomCaption() const
{
    return m_imageView->state().ZoomCaption;
}

void MainWindow::clearViewFlags()
{
    ViewState& view = m_imageView->state();
    view.HScrollOn = false;
    view.VScrollOn = false;
    m_textPlacement.AddTextArmed = false;
}

void MainWindow::openFromCommandLine(const QString& argument)
{
    const QFileInfo file(argument);
    if (argument.isEmpty() || !file.isFile() || !argument.right(3).toLower().endsWith(QStringLiteral("kgx")))
        return;
    m_project.OpenPath = argument.toStdString();
    trapped([this] { readProject(m_projectContext, m_project.OpenPath); });
}

} // namespace kg
