#pragma once

#include "commands/host_window.h"
#include "idiogram/retained_picture.h"

namespace kg::test {

// A main window that does nothing; tests override what they watch.
class NullHostWindow : public HostWindow {
public:
    void setPointer(ViewPointer) override {}
    void showPicture(bool) override {}
    void pictureChanged() override {}
    ViewArea viewArea() const override { return {}; }
    void canvasGrew(std::size_t) override {}
    void autoScroll(PointF) override {}
    void showCalibrationLine(std::optional<ImagePoint>) override {}
    void proposalsChanged() override {}
    void runInBackground(const std::string&,
                         const std::function<void(const BackgroundProgress&)>& work) override
    {
        work([](int, int) { return true; });
    }
    void popupMenu(const std::string&) override {}
    void openTextEntry() override {}
    void openComments(bool) override {}
    void closeComments() override {}
    void showSummary(const std::vector<std::string>&) override {}
    bool openInDesktop(const std::string&) override { return false; }
    void closeWindow() override {}
    IdiogramHost& idiograms() override { return idiogram; }
    void setIdiogramComparison(bool) override {}
    KaryotypeHost& karyotype() override { return karyotypes; }
    KaryogramHost& karyogram() override { return karyograms; }
    DisplayLevelsHost& displayLevels() override { return levels; }
    MeasurementsHost& measurements() override { return table; }
    std::optional<int> highlightedChromosome() const override { return std::nullopt; }
    void showNote(const std::string&) override {}
    WindowPlacement windowPlacement() const override { return {}; }
    int screenWidthTwips() const override { return 0; }
    void placeWindow(const StartPlacement&) override {}

private:
    // Draws nowhere: none of these tests draws an idiogram.
    class NoIdiogram : public IdiogramHost {
    public:
        IdiogramSurface& surface() override { return picture; }
        void discardWindow() override {}
        void showWindow() override {}
        void dataError(int) override {}
        RetainedPicture picture;
    };
    NoIdiogram idiogram;

    // Never on the screen, so nothing follows the project into it.
    class NoKaryotype : public KaryotypeHost {
    public:
        int ploidy() const override { return 2; }
        std::vector<AddedCell>& addedCells() override { return added; }
        std::optional<std::size_t> chosenAddedCell() const override { return std::nullopt; }
        bool isShown() const override { return false; }
        void showWindow() override {}
        void showResult(const KaryotypeResult&) override {}
        void showError(const std::string&) override {}
        std::vector<AddedCell> added;
    };
    NoKaryotype karyotypes;

    class NoKaryogram : public KaryogramHost {
    public:
        KaryogramChoices choices() const override { return {}; }
        bool isShown() const override { return false; }
        void showWindow() override {}
        void showKaryogram(const Karyogram&, const KaryogramLayout&, int) override {}
        void showError(const std::string&) override {}
    };
    NoKaryogram karyograms;

    class NoLevels : public DisplayLevelsHost {
    public:
        bool isShown() const override { return false; }
        void showWindow() override {}
        void showLevels(const ImageLevels&, DisplayRange) override {}
    };
    NoLevels levels;

    class NoMeasurements : public MeasurementsHost {
    public:
        bool isShown() const override { return false; }
        void showWindow() override {}
        void showTable(const MeasurementTable&) override {}
    };
    NoMeasurements table;
};

} // namespace kg::test
