#pragma once

#include "commands/document.h"
#include "commands/engine.h"
#include "commands/host_window.h"
#include "commands/services.h"
#include "idiogram/retained_picture.h"
#include "storage/qt_settings_store.h"
#include "support/fixture_files.h"
#include "support/scripted_dialogs.h"

#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kg::test {

// The idiogram window as the commands see it: a retained picture, made afresh when discarded.
class FakeIdiogramHost : public IdiogramHost {
public:
    IdiogramSurface& surface() override { return *picture; }
    void discardWindow() override
    {
        ++discards;
        picture = std::make_unique<RetainedPicture>();
    }
    void showWindow() override { ++shows; }
    void dataError(int chromosome) override { dataErrors.push_back(chromosome); }

    std::unique_ptr<RetainedPicture> picture = std::make_unique<RetainedPicture>();
    int discards = 0;
    int shows = 0;
    std::vector<int> dataErrors;
};

// The karyotype window as the commands see it, keeping what it was last shown.
class FakeKaryotypeHost : public KaryotypeHost {
public:
    int ploidy() const override { return chosenPloidy; }
    std::vector<AddedCell>& addedCells() override { return added; }
    std::optional<std::size_t> chosenAddedCell() const override { return chosen; }
    bool isShown() const override { return shown; }
    void showWindow() override { shown = true; }
    void showResult(const KaryotypeResult& shownResult) override
    {
        result = shownResult;
        error.reset();
    }
    void showError(const std::string& text) override
    {
        error = text;
        result.reset();
    }

    int chosenPloidy = 2;
    std::vector<AddedCell> added;
    std::optional<std::size_t> chosen;
    bool shown = false;
    std::optional<KaryotypeResult> result;
    std::optional<std::string> error;
};

// The karyogram window as the commands see it, keeping what it was last shown.
class FakeKaryogramHost : public KaryogramHost {
public:
    KaryogramChoices choices() const override { return chosen; }
    bool isShown() const override { return shown; }
    void showWindow() override { shown = true; }
    void showKaryogram(const Karyogram& made, const KaryogramLayout& laidOut, int) override
    {
        karyogram = made;
        layout = laidOut;
        error.reset();
    }
    void showError(const std::string& text) override
    {
        error = text;
        karyogram.reset();
    }

    KaryogramChoices chosen;
    bool shown = false;
    std::optional<Karyogram> karyogram;
    std::optional<KaryogramLayout> layout;
    std::optional<std::string> error;
};

// The measurements window as the commands see it, keeping what it was last shown.
class FakeMeasurementsHost : public MeasurementsHost {
public:
    bool isShown() const override { return shown; }
    void showWindow() override { shown = true; }
    void showTable(const MeasurementTable& shownTable) override { table = shownTable; }
    bool shown = false;
    std::optional<MeasurementTable> table;
};

// The main window as the commands see it, recording what they asked of it.
class FakeDisplayLevelsHost : public DisplayLevelsHost {
public:
    bool isShown() const override { return shown; }
    void showWindow() override { shown = true; }
    void showLevels(const ImageLevels& shownLevels, DisplayRange shownRange) override
    {
        levels = shownLevels;
        range = shownRange;
        ++updates;
    }
    bool shown = false;
    ImageLevels levels;
    DisplayRange range;
    int updates = 0;
};

class FakeHostWindow : public HostWindow {
public:
    void setPointer(ViewPointer shape) override
    {
        pointer = shape;
        pointers.push_back(shape);
    }
    void showPicture(bool shown) override { pictureShown.push_back(shown); }
    void pictureChanged() override
    {
        ++pictureChanges;
        if (onPictureChanged)
            onPictureChanged();
    }
    ViewArea viewArea() const override { return area; }
    void canvasGrew(std::size_t first) override { grownFrom.push_back(first); }
    void autoScroll(PointF click) override { autoScrolls.push_back(click); }
    void showCalibrationLine(std::optional<ImagePoint> firstEnd) override
    {
        calibrationLines.push_back(firstEnd);
    }
    void proposalsChanged() override { ++proposalChanges; }
    void runInBackground(const std::string& label,
                         const std::function<void(const BackgroundProgress&)>& work) override
    {
        backgroundWork.push_back(label);
        work([this](int, int) { return !cancelBackground; });
    }
    void popupMenu(const std::string& name) override { popups.push_back(name); }
    void openTextEntry() override
    {
        ++textEntries;
        if (onOpenTextEntry)
            onOpenTextEntry();
    }
    void openComments(bool olderFormat) override { commentsOpened.push_back(olderFormat); }
    void closeComments() override { ++commentsClosed; }
    void showSummary(const std::vector<std::string>& lines) override { summary = lines; }
    void closeWindow() override { ++closes; }
    bool openInDesktop(const std::string& path) override
    {
        opened.push_back(path);
        return opensFiles;
    }
    IdiogramHost& idiograms() override { return idiogram; }
    void setIdiogramComparison(bool comparison) override { idiogramComparison = comparison; }
    KaryotypeHost& karyotype() override { return karyotypes; }
    KaryogramHost& karyogram() override { return karyograms; }
    DisplayLevelsHost& displayLevels() override { return levels; }
    MeasurementsHost& measurements() override { return measurementsTable; }
    std::optional<int> highlightedChromosome() const override { return highlighted; }
    void showNote(const std::string& text) override { notes.push_back(text); }
    WindowPlacement windowPlacement() const override { return placement; }
    int screenWidthTwips() const override { return screenWidth; }
    void placeWindow(const StartPlacement& start) override { placed.push_back(start); }

    // How often picMain was shown or hidden.
    int shows() const { return static_cast<int>(std::count(pictureShown.begin(), pictureShown.end(), true)); }
    int hides() const
    {
        return static_cast<int>(std::count(pictureShown.begin(), pictureShown.end(), false));
    }
    bool busy() const { return pointer == ViewPointer::Hourglass; }

    ViewPointer pointer = ViewPointer::CursorStyle;
    std::vector<ViewPointer> pointers; // every change, in order
    std::vector<bool> pictureShown;
    int pictureChanges = 0;
    ViewArea area{800, 600, 0, 16, 16};
    std::function<void()> onPictureChanged;
    std::vector<std::size_t> grownFrom;
    std::vector<PointF> autoScrolls;
    std::vector<std::optional<ImagePoint>> calibrationLines; // each line shown, or nullopt when taken away
    int proposalChanges = 0;
    std::vector<std::string> backgroundWork; // the label of each run
    bool cancelBackground = false;           // the user's Cancel in the progress dialog
    std::vector<std::string> popups;
    int textEntries = 0;
    std::function<void()> onOpenTextEntry;
    std::vector<bool> commentsOpened;
    int commentsClosed = 0;
    std::vector<std::string> summary;
    int closes = 0;
    std::vector<std::string> opened;
    bool opensFiles = true;
    FakeIdiogramHost idiogram;
    bool idiogramComparison = false;
    FakeKaryotypeHost karyotypes;
    FakeKaryogramHost karyograms;
    FakeDisplayLevelsHost levels;
    FakeMeasurementsHost measurementsTable;
    std::optional<int> highlighted;
    std::vector<std::string> notes; // every status-bar note, "" when one was taken away
    WindowPlacement placement;
    int screenWidth = 19200; // 1280 pixels at 96 per inch
    std::vector<StartPlacement> placed;
};

// An open document with scripted prompts, a recording window and a temporary folder.
class CommandFixture : public ::testing::Test {
protected:
    CommandFixture();

    std::string tempPath(const std::string& name) const;

    // An open project on a copy of the cell bitmap named `imageName`, with one finished
    // chromosome 25 pixels long, set ID "set A" and magnification 1000.
    void openMeasuredProject(const std::string& imageName);

    Document doc;
    MeasuringSet& set = doc.set;
    Preferences& prefs = doc.prefs;
    ProjectState& project = doc.project;
    ViewState& view = doc.view;
    ScriptedDialogs dialogs;
    Menus menus;
    StatusBar status;
    FakeHostWindow window;
    QTemporaryDir settingsFolder;
    QtSettingsStore settings{settingsFolder.path()};
    Services services{dialogs.asPrompts(), menus, status, window, settings};
    // The engine at work on the document, as a command has it.
    Engine engine{doc, services};
    MeasuringContext& measuring = engine.context();
    QTemporaryDir dir;
};

} // namespace kg::test
