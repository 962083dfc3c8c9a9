#pragma once

#include "measuring_context.h"
#include "measuring_set.h"
#include "menus.h"
#include "preferences.h"
#include "project_context.h"
#include "project_host.h"
#include "project_state.h"
#include "status_bar.h"
#include "text_annotations.h"
#include "view_hooks.h"

#include <QMainWindow>
#include <QPointer>
#include <QTextDocument>
#include <memory>

namespace kg {

class CommentsWindow;
class FrmAddText;
class ImageView;
class MenuBinder;
class QtDialogs;
class StatusPanels;

// frmMain: the program's single main window. It holds the open project and carries
// every command; the image view shows the set and feeds the tracing.
class MainWindow : public QMainWindow, private ViewHooks, private ProjectHost {
    Q_OBJECT
public:
    // The window's own Qt dialogs answer the user.
    MainWindow(Menus& menus, StatusBar& status, QWidget* parent = nullptr);
    // Every prompt goes to `dialogs` instead (tests script them).
    MainWindow(Menus& menus, StatusBar& status, Dialogs& dialogs, QWidget* parent = nullptr);
    ~MainWindow() override;

    MenuBinder& menuBinder() { return *m_menuBinder; }
    ImageView& imageView() { return *m_imageView; }
    MeasuringSet& set() { return m_set; }
    Preferences& preferences() { return m_prefs; }
    ProjectState& project() { return m_project; }
    QTextDocument& comments() { return m_comments; }
    MeasuringContext& measuring() { return m_measuring; }
    ProjectContext& projectContext() { return m_projectContext; }

    // Sets the window to 0.8 of the screen in each direction, centred.
    void centerOnScreen();

    // Opens the project a start-up argument names: an existing file ending in "kgx".
    void openFromCommandLine(const QString& argument);

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    MainWindow(Menus& menus, StatusBar& status, Dialogs* dialogs, QWidget* parent);

    // ViewHooks
    float zoomFactor() const override;
    void repaint() override;
    void autoScroll(PointF click) override;
    void popupMouseMenu() override;
    bool textPlacementArmed() const override;
    void addTextAt(PointF position) override;
    void showTextEntryAt(PointF position) override;

    // ProjectHost
    void setBusy(bool busy) override;
    void hideImage() override;
    bool checkBitmap(const std::string& path) override;
    void newComments() override;
    void loadImage() override;
    std::string zoomCaption() const override;
    void clearViewFlags() override;

    void registerCommands();
    void connectImageView();
    // Runs a command of this window, reporting its failure.
    void trapped(const std::function<void()>& command);
    void toggleAutoScroll();
    void showNotYetImplemented();
    void showSummary();
    void openComments();
    void closeComments();
    void showProjectComments();
    void connectTextEntry();
    TextAnnotationContext textContext();

    Menus& m_menus;
    StatusBar& m_status;
    std::unique_ptr<QtDialogs> m_ownDialogs;
    Dialogs& m_dialogs;

    MeasuringSet m_set;
    Preferences m_prefs;
    ProjectState m_project;
    QTextDocument m_comments;

    ImageView* m_imageView = nullptr;
    MenuBinder* m_menuBinder = nullptr;
    StatusPanels* m_statusPanels = nullptr;
    QPointer<CommentsWindow> m_commentsWindow;
    FrmAddText* m_addText = nullptr;
    TextPlacement m_textPlacement;

    MeasuringContext m_measuring;
    ProjectContext m_projectContext;
};

} // namespace kg
