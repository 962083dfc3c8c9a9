#pragma once

#include "commands/display_levels_host.h"

#include <QDialog>
#include <functional>

class QLabel;
class QSlider;
class QSpinBox;

namespace kg {

class LevelsHistogram;

// frmBrightnessContrast, "Brightness and Contrast": the open image's histogram under the
// range the screen shows, with the range's minimum and maximum to move. It changes
// nothing itself: every change, Auto and Reset are handed on, and the window shows
// whatever range comes back. Esc and Ctrl+W close it.
class FrmBrightnessContrast : public QDialog, public DisplayLevelsHost {
    Q_OBJECT
public:
    struct Actions {
        std::function<void(DisplayRange)> change; // the user moved minimum or maximum
        std::function<void()> stretch;            // "Auto": the image's own minimum..maximum
        std::function<void()> reset;              // "Reset": values as stored (0..depthMaximum)
    };
    FrmBrightnessContrast(Actions actions, QWidget* parent);

    bool isShown() const override { return isVisible(); }
    void showWindow() override;
    void showLevels(const ImageLevels& levels, DisplayRange range) override;

private:
    void userMoved(bool minimum, int value);
    void showRange(DisplayRange range);

    Actions m_actions;
    int m_depthMaximum = 255;
    LevelsHistogram* m_histogram = nullptr;
    QLabel* m_levels = nullptr;
    QSlider* m_minimumSlider = nullptr;
    QSlider* m_maximumSlider = nullptr;
    QSpinBox* m_minimumSpin = nullptr;
    QSpinBox* m_maximumSpin = nullptr;
};

} // namespace kg
