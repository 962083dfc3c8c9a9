#pragma once

#include "commands/command_table.h"
#include "commands/document.h"
#include "commands/host_window.h"
#include "commands/services.h"
#include "ui/homologue_pairing_panel.h"

#include <QMainWindow>
#include <QPointer>
#include <memory>

namespace kg {

class CommentsWindow;
class FrmIdiogram;
class FrmBrightnessContrast;
class FrmKaryogram;
class FrmKaryotype;
class FrmKaryotypeIdiogram;
class FrmMeasurements;
class FrmAddText;
class ImageView;
class MenuBinder;
class QtPrompts;
class StatusPanels;

// frmMain: the program's single main window. It builds the widgets, registers every
// subsystem's commands under their control names and forwards the user's input to them;
// the document it shows belongs to its caller. A project file dropped on it opens, and an
// image file dropped on it starts a new project. Its tool windows keep their size and
// place in the user's profile.
class MainWindow : public QMainWindow, private HostWindow {
    Q_OBJECT
public:
    // The window's own Qt dialogs answer the user. The profiles live in `settings`;
    // `olderSettings`, where an earlier version left its own, are moved on a first run.
    MainWindow(Document& doc, Menus& menus, StatusBar& status, SettingsStore& settings,
               SettingsStore* olderSettings = nullptr, QWidget* parent = nullptr);
    // Every prompt goes to `prompts` instead (tests script them).
    MainWindow(Document& doc, Menus& menus, StatusBar& status, SettingsStore& settings,
               const Prompts& prompts, QWidget* parent = nullptr);
    ~MainWindow() override;

    MenuBinder& menuBinder() { return *m_menuBinder; }
    ImageView& imageView() { return *m_imageView; }
    Services& services() { return m_services; }

    // Sets the window to 0.8 of the screen in each direction, centred.
    void centerOnScreen();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    MainWindow(Document& doc, Menus& menus, StatusBar& status, SettingsStore& settings,
               SettingsStore* olderSettings, const Prompts* prompts, QWidget* parent);

    // HostWindow
    void setPointer(ViewPointer pointer) override;
    void showPicture(bool shown) override;
    void pictureChanged() override;
    ViewArea viewArea() const override;
    void canvasGrew(std::size_t first) override;
    void showCalibrationLine(std::optional<ImagePoint> firstEnd) override;
    void proposalsChanged() override;
    void runInBackground(const std::string& label,
                         const std::function<void(const BackgroundProgress&)>& work) override;
    void autoScroll(PointF click) override;
    void popupMenu(const std::string& name) override;
    void openTextEntry() override;
    void openComments(bool olderFormat) override;
    void closeComments() override;
    void showSummary(const std::vector<std::string>& lines) override;
    void closeWindow() override;
    bool openInDesktop(const std::string& path) override;
    IdiogramHost& idiograms() override;
    void setIdiogramComparison(bool comparison) override;
    KaryotypeHost& karyotype() override;
    KaryogramHost& karyogram() override;
    DisplayLevelsHost& displayLevels() override;
    MeasurementsHost& measurements() override;
    std::optional<int> highlightedChromosome() const override;
    void showNote(const std::string& text) override;
    WindowPlacement windowPlacement() const override;
    int screenWidthTwips() const override;
    void placeWindow(const StartPlacement& placement) override;
    // Twips per pixel of the screen the window is on.
    double twipsPerPixel() const;

    void registerCommands();
    void connectImageView();
    void connectTextEntry();
    // Runs the command registered under `name`.
    void run(const std::string& name);
    // Runs a command of the window `formName`, reporting its failure.
    void trapped(const char* formName, const std::function<void()>& command);
    // After anything that may have changed the open project: the karyotype, karyotype idiogram,
    // karyogram, measurements and brightness and contrast windows, when they are showing, show
    // the project as it now is, and Undo Delete whether it can still undo.
    void followOpenProject();
    // The windows that show the karyotype's groups (the karyogram, the karyotype idiogram), when
    // they are showing, show them as they now are.
    void followGroups();
    // What the karyotype window's pairing buttons and drags do.
    HomologuePairingPanel::Actions pairingActions();
    // Gives a tool window of this window its place in the profile, kept from now on.
    void keepPlace(QWidget& toolWindow);
    // The karyotype idiogram window, made when it is first asked for.
    FrmKaryotypeIdiogram& karyotypeIdiogram();

    Document& m_doc;
    std::unique_ptr<QtPrompts> m_qtPrompts;
    Services m_services;
    CommandTable m_commands;

    ImageView* m_imageView = nullptr;
    MenuBinder* m_menuBinder = nullptr;
    StatusPanels* m_statusPanels = nullptr;
    QPointer<CommentsWindow> m_commentsWindow;
    FrmIdiogram* m_idiogram = nullptr;
    FrmKaryotype* m_karyotype = nullptr;
    FrmKaryogram* m_karyogram = nullptr;
    FrmKaryotypeIdiogram* m_karyotypeIdiogram = nullptr;
    FrmBrightnessContrast* m_levels = nullptr;
    FrmMeasurements* m_measurements = nullptr;
    FrmAddText* m_addText = nullptr;
    bool m_leavingAgreed = false; // Exit asked and stored everything; the close asks nothing more
};

} // namespace kg
