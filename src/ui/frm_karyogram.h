#pragma once

#include "commands/karyogram_host.h"

#include <QWidget>
#include <functional>

class QCheckBox;
class QLabel;
class QScrollArea;
class QSpinBox;

namespace kg {

class KaryogramPicture;

// frmKaryogram, "Karyogram": the open project's karyogram, zoomable, with its strip width,
// row width (0 for the measured or chosen value) and "Mask background" with the threshold it
// parts at; Save As... is handed on, as is every change of a control. Esc and Ctrl+W close it.
class FrmKaryogram : public QWidget, public KaryogramHost {
    Q_OBJECT
public:
    struct Actions {
        std::function<void()> recompute; // a control changed
        std::function<void()> save;
    };
    FrmKaryogram(Actions actions, QWidget* parent);

    KaryogramChoices choices() const override;
    bool isShown() const override { return isVisible(); }
    void showWindow() override;
    void showKaryogram(const Karyogram& karyogram, const KaryogramLayout& layout, int rowWidth) override;
    void showError(const std::string& text) override;

    double zoom() const;

private:
    void zoomBy(double factor);

    Actions m_actions;
    QSpinBox* m_stripWidth = nullptr;
    QSpinBox* m_rowWidth = nullptr;
    QCheckBox* m_mask = nullptr;
    QSpinBox* m_threshold = nullptr;
    // The threshold was set by the user, not measured.
    bool m_thresholdChosen = false;
    QLabel* m_error = nullptr;
    QScrollArea* m_scroll = nullptr;
    KaryogramPicture* m_picture = nullptr;
};

} // namespace kg
