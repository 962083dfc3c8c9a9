#include "ui/main_window.h"

#include "commands/chromosome_deletion_commands.h"
#include "commands/data_commands.h"
#include "commands/display_commands.h"
#include "commands/idiogram_commands.h"
#include "commands/karyogram_commands.h"
#include "commands/karyotype_commands.h"
#include "commands/karyotype_pairing.h"
#include "commands/karyotype_idiogram_commands.h"
#include "commands/measurement_commands.h"
#include "commands/measuring_commands.h"
#include "commands/project_menu_commands.h"
#include "commands/proposal_commands.h"
#include "commands/report_error.h"
#include "commands/start_up.h"
#include "commands/text_annotations.h"
#include "commands/user_profiles.h"
#include "commands/view_commands.h"
#include "commands/zoom_commands.h"
#include "ui/background_work.h"
#include "ui/comments_window.h"
#include "ui/dock_window_place.h"
#include "ui/frm_add_text.h"
#include "ui/frm_brightness_contrast.h"
#include "ui/frm_idiogram.h"
#include "ui/frm_karyogram.h"
#include "ui/frm_karyotype.h"
#include "ui/frm_karyotype_idiogram.h"
#include "ui/frm_measurements.h"
#include "ui/frm_summary.h"
#include "ui/help_commands.h"
#include "ui/image_view.h"
#include "ui/menu_binder.h"
#include "ui/qt_prompts.h"
#include "ui/status_panels.h"
#include "ui/tool_window.h"

#include <QCloseEvent>
#include <QColorDialog>
#include <QCursor>
#include <QDesktopServices>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFontDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QStatusBar>
#include <QUrl>
#include <cmath>

namespace kg {

MainWindow::MainWindow(Document& doc, Menus& menus, StatusBar& status, SettingsStore& settings,
                       SettingsStore* olderSettings, QWidget* parent)
    : MainWindow(doc, menus, status, settings, olderSettings, nullptr, parent)
{
}

MainWindow::MainWindow(Document& doc, Menus& menus, StatusBar& status, SettingsStore& settings,
                       const Prompts& prompts, QWidget* parent)
    : MainWindow(doc, menus, status, settings, nullptr, &prompts, parent)
{
}

MainWindow::MainWindow(Document& doc, Menus& menus, StatusBar& status, SettingsStore& settings,
                       SettingsStore* olderSettings, const Prompts* prompts, QWidget* parent)
    : QMainWindow(parent), m_doc(doc),
      m_qtPrompts(prompts != nullptr ? nullptr : std::make_unique<QtPrompts>(this)),
      m_services{prompts != nullptr ? *prompts : m_qtPrompts->prompts(), menus, status, *this, settings},
      m_imageView(new ImageView(doc, this))
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Karyographer"));
    setCentralWidget(m_imageView);
    setAcceptDrops(true);

    statusBar()->setObjectName(QStringLiteral("sbrMain"));
    m_statusPanels = new StatusPanels(status, *statusBar());
    m_menuBinder = new MenuBinder(menus, m_commands, *menuBar(), *this);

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

    startUp(m_doc, m_services, olderSettings);
    registerCommands();
    connectImageView();
    connectTextEntry();
}

MainWindow::~MainWindow()
{
    // The tool windows outlive this window's services, which their places are kept through.
    qDeleteAll(findChildren<ToolWindowPlace*>());
    qDeleteAll(findChildren<DockWindowPlace*>());
    // Hidden as it goes, the table would otherwise clear a highlight of a view already gone.
    if (m_measurements != nullptr)
        m_measurements->disconnect();
}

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

void MainWindow::registerCommands()
{
    CommandTable commands;
    registerProjectCommands(commands, m_doc, m_services);
    registerMeasuringCommands(commands, m_doc, m_services);
    registerProposalCommands(commands, m_doc, m_services);
    registerReportCommands(commands, m_doc, m_services);
    registerIdiogramCommands(commands, m_doc, m_services);
    registerKaryotypeCommands(commands, m_doc, m_services);
    registerKaryogramCommands(commands, m_doc, m_services);
    registerMeasurementCommands(commands, m_doc, m_services);
    registerChromosomeDeletionCommands(commands, m_doc, m_services);
    registerViewCommands(commands, m_doc, m_services);
    registerDisplayCommands(commands, m_doc, m_services);
    // Finishing, remeasuring, opening or closing a project all end here, so the windows
    // that follow the project need no hook in each command.
    for (const auto& [name, command] : commands.all())
        m_commands.add(name, [this, command] {
            command();
            followOpenProject();
        });
    // The help items leave the project alone, and About finds Preferences in this table.
    registerHelpCommands(m_commands, *this, m_services.prompts.dialogs);
}

void MainWindow::run(const std::string& name)
{
    if (const CommandTable::Command* command = m_commands.find(name))
        (*command)();
}

void MainWindow::trapped(const char* formName, const std::function<void()>& command)
{
    runTrapped(m_services.prompts, formName, command);
    followOpenProject();
}

void MainWindow::followOpenProject()
{
    followDeletion(m_doc, m_services.menus);
    if (m_measurements != nullptr && m_measurements->isShown())
        refreshMeasurements(m_doc, *m_measurements);
    if (m_karyotype != nullptr && m_karyotype->isShown())
        runTrapped(m_services.prompts, "frmKaryotype", [&] { refreshKaryotype(m_doc, *m_karyotype); });
    followGroups();
    if (m_levels != nullptr && m_levels->isShown()) {
        if (m_doc.project.ImageOpen)
            refreshDisplayLevels(m_doc, *m_levels);
        else
            m_levels->hide();
    }
}

void MainWindow::followGroups()
{
    if (m_karyogram != nullptr && m_karyogram->isShown())
        runTrapped(m_services.prompts, "frmKaryogram",
                   [&] { refreshKaryogram(m_doc, *m_karyogram, karyotype()); });
    if (m_karyotypeIdiogram != nullptr && m_karyotypeIdiogram->isVisible() && m_karyotype != nullptr)
        runTrapped(m_services.prompts, "frmKaryotypeIdiogram", [&] {
            m_karyotypeIdiogram->groupOrder() = m_karyotype->shownGroupOrder();
            refreshKaryotypeIdiogram(m_doc, m_services, *m_karyotypeIdiogram);
        });
}

void MainWindow::connectImageView()
{
    connect(m_imageView, &ImageView::mousePressed, this,
            [this](MouseButton button, Modifiers modifiers, KeysHeld keys, PointF position) {
                trapped("frmMain",
                        [&] { pressOnPicture(m_doc, m_services, button, modifiers, keys, position); });
            });
    // While proposing, a double click accepts the proposal at a click; after Propose All its
    // first press has accepted or rejected one already.
    connect(m_imageView, &ImageView::doubleClicked, this, [this] {
        if (!proposing(m_doc))
            run("mnuFinish");
        else if (m_doc.proposals.mode == ProposalSession::Mode::AtClick)
            run("mnuAcceptAllProposals");
    });
    connect(m_imageView, &ImageView::leftDragged, this, [this](PointF position) {
        if (m_doc.proposals.held)
            trapped("frmMain", [&] { dragProposal(m_doc, m_services, position); });
    });
    connect(m_imageView, &ImageView::leftReleased, this, [this] { dropProposal(m_doc); });
    connect(m_imageView, &ImageView::acceptRequested, this, [this] {
        if (proposing(m_doc))
            run("mnuAcceptAllProposals");
    });
    connect(m_imageView, &ImageView::rejectRequested, this, [this] {
        if (proposing(m_doc))
            trapped("frmMain", [this] { rejectShownProposals(m_doc, m_services); });
    });
    connect(m_imageView, &ImageView::undoRequested, this, [this] { run("mnuBackspace"); });
    connect(m_imageView, &ImageView::zoomInRequested, this, [this] { run("mnuZoomIn"); });
    connect(m_imageView, &ImageView::zoomOutRequested, this, [this] { run("mnuZoomOut"); });
    connect(m_imageView, &ImageView::zoomAboutRequested, this, [this](int step, PointF position) {
        trapped("frmMain", [&] { zoomAbout(m_doc, m_services, step, position); });
    });
    connect(m_imageView, &ImageView::heldShortcutReleased, this,
            [this](const QKeySequence& keys) { m_menuBinder->triggerShortcut(keys); });
}

void MainWindow::keepPlace(QWidget& toolWindow)
{
    new ToolWindowPlace(toolWindow, m_doc, m_services);
}

void MainWindow::connectTextEntry()
{
    // Each choice in the text entry runs as a command of that window.
    connect(m_addText, &FrmAddText::fontChosen, this,
            [this](const QFont& font) { trapped("frmAddText", [&] { takeTextFont(m_doc, font); }); });
    connect(m_addText, &FrmAddText::colorChosen, this,
            [this](const QColor& color) { trapped("frmAddText", [&] { takeTextColor(m_doc, color); }); });
    connect(m_addText, &FrmAddText::textConfirmed, this, [this](const QString& text) {
        trapped("frmAddText", [&] { confirmText(m_doc, m_services, text); });
    });
    connect(m_addText, &FrmAddText::cancelled, this,
            [this] { trapped("frmAddText", [this] { cancelText(m_services); }); });
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    bool mayClose = m_leavingAgreed;
    if (!mayClose)
        trapped("frmMain", [this, &mayClose] { mayClose = leaveByClosing(m_doc, m_services); });
    if (!mayClose) {
        event->ignore();
        return;
    }
    // The tool windows still open are stored as they are; the program ends with this window.
    if (m_measurements != nullptr && m_measurements->isVisible())
        m_measurements->findChild<DockWindowPlace*>()->store();
    for (ToolWindowPlace* place : findChildren<ToolWindowPlace*>()) {
        if (const auto* toolWindow = qobject_cast<const QWidget*>(place->parent());
            toolWindow != nullptr && toolWindow->isVisible())
            place->store();
    }
    event->accept();
}

namespace {

// The first local file of a drop that the program opens.
std::optional<std::string> droppedFile(const QMimeData* data)
{
    if (data == nullptr || !data->hasUrls())
        return std::nullopt;
    for (const QUrl& url : data->urls()) {
        if (!url.isLocalFile())
            continue;
        const std::string path = url.toLocalFile().toStdString();
        if (droppedFileKind(path) != DroppedFile::Other)
            return path;
    }
    return std::nullopt;
}

} // namespace

void MainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (droppedFile(event->mimeData()))
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event)
{
    const std::optional<std::string> path = droppedFile(event->mimeData());
    if (!path)
        return;
    event->acceptProposedAction();
    trapped("frmMain", [&] { openDroppedFile(m_doc, m_services, *path); });
}

void MainWindow::keyReleaseEvent(QKeyEvent* event)
{
    // Keys the image view did not take: the zoom keys work wherever the focus is.
    if (m_doc.project.ImageOpen && !event->isAutoRepeat()) {
        const int key = event->key();
        if (key == Qt::Key_Equal || key == Qt::Key_Plus) {
            run("mnuZoomIn");
            return;
        }
        if (key == Qt::Key_Minus) {
            run("mnuZoomOut");
            return;
        }
    }
    QMainWindow::keyReleaseEvent(event);
}

void MainWindow::setPointer(ViewPointer pointer)
{
    m_imageView->setPointer(pointer);
}

void MainWindow::showPicture(bool shown)
{
    m_imageView->setPictureShown(shown);
}

void MainWindow::pictureChanged()
{
    m_imageView->pictureChanged();
}

ViewArea MainWindow::viewArea() const
{
    return m_imageView->viewArea();
}

void MainWindow::canvasGrew(std::size_t first)
{
    m_imageView->showOpsFrom(first);
}

void MainWindow::showCalibrationLine(std::optional<ImagePoint> firstEnd)
{
    m_imageView->showCalibrationLine(firstEnd);
}

void MainWindow::proposalsChanged()
{
    m_imageView->proposalsChanged();
}

void MainWindow::runInBackground(const std::string& label,
                                 const std::function<void(const BackgroundProgress&)>& work)
{
    // The commands wait for the work: no click or menu item may start another meanwhile.
    m_imageView->setEnabled(false);
    menuBar()->setEnabled(false);
    setPointer(ViewPointer::Hourglass);
    const auto restore = [this] {
        m_imageView->setEnabled(true);
        menuBar()->setEnabled(true);
        setPointer(ViewPointer::CursorStyle);
    };
    try {
        runWithProgressDialog(*this, QString::fromStdString(label), work);
    } catch (...) {
        restore();
        throw;
    }
    restore();
}

void MainWindow::autoScroll(PointF click)
{
    m_imageView->autoScrollView(click);
}

void MainWindow::popupMenu(const std::string& name)
{
    if (QMenu* menu = m_menuBinder->popup(name))
        menu->exec(QCursor::pos());
}

void MainWindow::openTextEntry()
{
    m_addText->open(defaultTextFont());
}

void MainWindow::openComments(bool olderFormat)
{
    if (m_commentsWindow == nullptr) {
        m_commentsWindow = new CommentsWindow(m_doc.comments, olderFormat, this);
        keepPlace(*m_commentsWindow);
    }
    m_commentsWindow->show();
    m_commentsWindow->raise();
    m_commentsWindow->activateWindow();
}

void MainWindow::closeComments()
{
    if (m_commentsWindow != nullptr)
        m_commentsWindow->close();
}

void MainWindow::showSummary(const std::vector<std::string>& lines)
{
    auto* summary = findChild<FrmSummary*>(QStringLiteral("frmSummary"));
    if (summary == nullptr) {
        summary = new FrmSummary(this);
        keepPlace(*summary);
    }
    summary->setLines(lines);
    summary->show();
}

IdiogramHost& MainWindow::idiograms()
{
    if (m_idiogram == nullptr) {
        m_idiogram = new FrmIdiogram(
            m_services.prompts.dialogs,
            [this](const RecordedPicture& picture, const std::string& savedAs) {
                std::optional<std::string> written;
                trapped("frmIdiogram", [&] { written = saveIdiogram(m_doc, m_services, picture, savedAs); });
                return written;
            },
            this);
        keepPlace(*m_idiogram);
    }
    return *m_idiogram;
}

KaryotypeHost& MainWindow::karyotype()
{
    if (m_karyotype == nullptr) {
        // The window's own actions leave the project as it was: nothing more to follow.
        auto inWindow = [this](void (*action)(Document&, Services&)) {
            return [this, action] {
                runTrapped(m_services.prompts, "frmKaryotype", [&] { action(m_doc, m_services); });
            };
        };
        FrmKaryotype::Actions actions;
        actions.recompute = [this] {
            runTrapped(m_services.prompts, "frmKaryotype", [&] { refreshKaryotype(m_doc, *m_karyotype); });
        };
        actions.addCell = inWindow(addKaryotypeCell);
        actions.removeCell = inWindow(removeKaryotypeCell);
        actions.exportCells = inWindow(exportKaryotype);
        actions.idiogram = [this] {
            runTrapped(m_services.prompts, "frmKaryotype", [&] {
                karyotypeIdiogramCommand(m_doc, m_services, karyotypeIdiogram(),
                                         m_karyotype->shownGroupOrder());
            });
        };
        m_karyotype = new FrmKaryotype(std::move(actions), this);
        m_karyotype->pairingPanel().setActions(pairingActions());
        keepPlace(*m_karyotype);
    }
    return *m_karyotype;
}

KaryogramHost& MainWindow::karyogram()
{
    if (m_karyogram == nullptr) {
        // The window's own actions leave the project as it was: nothing more to follow.
        FrmKaryogram::Actions actions;
        actions.recompute = [this] {
            runTrapped(m_services.prompts, "frmKaryogram",
                       [&] { refreshKaryogram(m_doc, *m_karyogram, karyotype()); });
        };
        actions.save = [this] {
            runTrapped(m_services.prompts, "frmKaryogram", [&] { saveKaryogram(m_doc, m_services); });
        };
        m_karyogram = new FrmKaryogram(std::move(actions), this);
        keepPlace(*m_karyogram);
    }
    return *m_karyogram;
}

HomologuePairingPanel::Actions MainWindow::pairingActions()
{
    // Pairing changes the groups file only; the project stays as it was.
    auto inWindow = [this](const std::function<void()>& action) {
        runTrapped(m_services.prompts, "frmKaryotype", action);
        followGroups();
    };
    HomologuePairingPanel::Actions actions;
    actions.swap = [this, inWindow](int first, int second) {
        inWindow([&] { swapHomologues(m_doc, *m_karyotype, first, second); });
    };
    actions.move = [this, inWindow](int chromosome, std::size_t group) {
        inWindow([&] { moveHomologue(m_doc, *m_karyotype, chromosome, group); });
    };
    actions.automatic = [this, inWindow] { inWindow([&] { automaticHomologues(m_doc, *m_karyotype); }); };
    actions.suggest = [this, inWindow] { inWindow([&] { suggestHomologues(m_doc, *m_karyotype); }); };
    return actions;
}

FrmKaryotypeIdiogram& MainWindow::karyotypeIdiogram()
{
    if (m_karyotypeIdiogram == nullptr) {
        auto inWindow = [this](void (*action)(Document&, Services&, KaryotypeIdiogramHost&)) {
            return [this, action] {
                runTrapped(m_services.prompts, "frmKaryotypeIdiogram",
                           [&] { action(m_doc, m_services, *m_karyotypeIdiogram); });
            };
        };
        FrmKaryotypeIdiogram::Actions actions;
        actions.refresh = [this] {
            runTrapped(m_services.prompts, "frmKaryotypeIdiogram",
                       [&] { refreshKaryotypeIdiogram(m_doc, m_services, *m_karyotypeIdiogram); });
        };
        actions.addKaryotype = inWindow(addIdiogramKaryotype);
        actions.removeKaryotype = inWindow(removeIdiogramKaryotype);
        actions.save = inWindow(saveKaryotypeIdiogram);
        m_karyotypeIdiogram = new FrmKaryotypeIdiogram(std::move(actions), this);
        keepPlace(*m_karyotypeIdiogram);
    }
    return *m_karyotypeIdiogram;
}

DisplayLevelsHost& MainWindow::displayLevels()
{
    if (m_levels == nullptr) {
        // The display is no part of the project; only the karyogram, drawn as the image shows,
        // follows it.
        auto followDisplay = [this] {
            if (m_karyogram != nullptr && m_karyogram->isShown())
                runTrapped(m_services.prompts, "frmKaryogram",
                           [&] { refreshKaryogram(m_doc, *m_karyogram, karyotype()); });
        };
        auto inWindow = [this, followDisplay](std::function<void(Document&, Services&)> action) {
            return [this, followDisplay, action = std::move(action)] {
                runTrapped(m_services.prompts, "frmBrightnessContrast", [&] { action(m_doc, m_services); });
                followDisplay();
            };
        };
        FrmBrightnessContrast::Actions actions;
        actions.change = [this, followDisplay](DisplayRange range) {
            runTrapped(m_services.prompts, "frmBrightnessContrast",
                       [&] { changeDisplayRange(m_doc, m_services, range); });
            followDisplay();
        };
        actions.stretch = inWindow(stretchDisplayRange);
        actions.reset = inWindow(resetDisplayRange);
        m_levels = new FrmBrightnessContrast(std::move(actions), this);
        keepPlace(*m_levels);
    }
    return *m_levels;
}

MeasurementsHost& MainWindow::measurements()
{
    if (m_measurements == nullptr) {
        // Writing a copy of the table leaves the project as it was: nothing more to follow.
        m_measurements = new FrmMeasurements(
            [this] {
                runTrapped(m_services.prompts, "frmMeasurements",
                           [&] { exportMeasurements(m_doc, m_services); });
            },
            this);
        connect(m_measurements, &FrmMeasurements::chromosomeChosen, m_imageView,
                &ImageView::highlightChromosome);
        // Hidden, it highlights nothing.
        connect(m_measurements, &QDockWidget::visibilityChanged, this, [this](bool visible) {
            if (!visible && m_measurements->isHidden())
                m_imageView->highlightChromosome(0);
        });
        new DockWindowPlace(*m_measurements, *this, m_doc, m_services);
    }
    return *m_measurements;
}

std::optional<int> MainWindow::highlightedChromosome() const
{
    return m_measurements != nullptr ? m_measurements->highlightedChromosome() : std::nullopt;
}

void MainWindow::showNote(const std::string& text)
{
    if (text.empty())
        statusBar()->clearMessage();
    else
        statusBar()->showMessage(QString::fromStdString(text));
}

void MainWindow::setIdiogramComparison(bool comparison)
{
    static_cast<FrmIdiogram&>(idiograms()).setComparison(comparison);
}

bool MainWindow::openInDesktop(const std::string& path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
}

void MainWindow::closeWindow()
{
    m_leavingAgreed = true;
    close();
}

double MainWindow::twipsPerPixel() const
{
    const QScreen* screen = this->screen() != nullptr ? this->screen() : QGuiApplication::primaryScreen();
    const double dpi =
        screen != nullptr && screen->logicalDotsPerInchX() > 0 ? screen->logicalDotsPerInchX() : 96;
    return 1440.0 / dpi;
}

WindowPlacement MainWindow::windowPlacement() const
{
    const QRect frame = normalGeometry();
    const double twips = twipsPerPixel();
    const auto inTwips = [twips](int pixels) { return static_cast<int>(std::lround(pixels * twips)); };
    WindowPlacement placement;
    placement.maximized = isMaximized();
    placement.screenWidth = screenWidthTwips();
    placement.width = inTwips(frame.width());
    placement.height = inTwips(frame.height());
    // A maximized window is stored with the place it returns to; move() places the frame.
    const QPoint topLeft = isMaximized() ? frame.topLeft() : pos();
    placement.top = inTwips(topLeft.y());
    placement.left = inTwips(topLeft.x());
    return placement;
}

int MainWindow::screenWidthTwips() const
{
    const QScreen* screen = this->screen() != nullptr ? this->screen() : QGuiApplication::primaryScreen();
    return screen != nullptr ? static_cast<int>(std::lround(screen->geometry().width() * twipsPerPixel()))
                             : 0;
}

void MainWindow::placeWindow(const StartPlacement& placement)
{
    switch (placement.kind) {
    case StartPlacement::Kind::Maximized:
        centerOnScreen();
        setWindowState(windowState() | Qt::WindowMaximized);
        return;
    case StartPlacement::Kind::Default:
        centerOnScreen();
        return;
    case StartPlacement::Kind::Stored:
        break;
    }
    const double twips = twipsPerPixel();
    const auto inPixels = [twips](int value) { return static_cast<int>(std::lround(value / twips)); };
    const WindowPlacement& stored = placement.stored;
    resize(inPixels(stored.width), inPixels(stored.height));
    move(inPixels(stored.left), inPixels(stored.top));
}

} // namespace kg
