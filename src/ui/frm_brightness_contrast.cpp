#include "ui/frm_brightness_contrast.h"

#include "ui/dialog_buttons.h"
#include "ui/tool_window.h"
#include "ui/typed_spin_box.h"

#include <QGridLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace kg {

// The 256 bins of the image's values over a grey ramp showing how the range maps them
// to the screen, with the range's ends marked.
class LevelsHistogram : public QWidget {
public:
    explicit LevelsHistogram(QWidget* parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("picHistogram"));
        setMinimumSize(256, 100);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }

    void showLevels(const ImageLevels& levels, DisplayRange range)
    {
        m_levels = levels;
        m_range = range;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        constexpr int rampHeight = 10;
        constexpr int bins = 256;
        QPainter painter(this);
        const int w = width();
        const int barsHeight = std::max(0, height() - rampHeight);
        painter.fillRect(rect(), palette().color(QPalette::Base));

        // A square-root scale, so the few bright chromosome pixels still show beside the
        // background's peak.
        const std::uint64_t tallest = *std::max_element(m_levels.histogram.begin(), m_levels.histogram.end());
        if (tallest > 0) {
            const double scale = barsHeight / std::sqrt(static_cast<double>(tallest));
            const QColor bar = palette().color(QPalette::WindowText);
            for (int i = 0; i < bins; ++i) {
                const std::uint64_t count = m_levels.histogram[static_cast<std::size_t>(i)];
                if (count == 0)
                    continue;
                const int x0 = i * w / bins;
                const int x1 = std::max(x0 + 1, (i + 1) * w / bins);
                const int h =
                    std::max(1, static_cast<int>(std::lround(std::sqrt(static_cast<double>(count)) * scale)));
                painter.fillRect(x0, barsHeight - h, x1 - x0, h, bar);
            }
        }

        const int minimumX = xOf(m_range.minimum);
        const int maximumX = xOf(m_range.maximum);
        QLinearGradient ramp(minimumX, 0, std::max(maximumX, minimumX + 1), 0);
        ramp.setColorAt(0, Qt::black);
        ramp.setColorAt(1, Qt::white);
        painter.fillRect(0, barsHeight, w, height() - barsHeight, ramp);

        painter.setPen(palette().color(QPalette::Highlight));
        painter.drawLine(minimumX, 0, minimumX, height() - 1);
        painter.drawLine(maximumX, 0, maximumX, height() - 1);
    }

private:
    int xOf(int value) const
    {
        const int depth = std::max(1, m_levels.depthMaximum);
        return static_cast<int>(std::lround(static_cast<double>(value) * (width() - 1) / depth));
    }

    ImageLevels m_levels;
    DisplayRange m_range;
};

FrmBrightnessContrast::FrmBrightnessContrast(Actions actions, QWidget* parent)
    : QDialog(parent), m_actions(std::move(actions))
{
    setObjectName(QStringLiteral("frmBrightnessContrast"));
    setWindowTitle(QStringLiteral("Brightness and Contrast"));
    setModal(false);

    m_histogram = new LevelsHistogram(this);
    m_levels = new QLabel(this);
    m_levels->setObjectName(QStringLiteral("lblLevels"));

    auto* grid = new QGridLayout;
    auto addRow = [&](int row, const QString& caption, const char* sliderName, const char* spinName,
                      QSlider*& slider, QSpinBox*& spin) {
        slider = new QSlider(Qt::Horizontal, this);
        slider->setObjectName(QLatin1String(sliderName));
        spin = new TypedSpinBox(this);
        spin->setObjectName(QLatin1String(spinName));
        auto* label = new QLabel(caption, this);
        label->setBuddy(spin);
        grid->addWidget(label, row, 0);
        grid->addWidget(slider, row, 1);
        grid->addWidget(spin, row, 2);
        const bool minimum = row == 0;
        connect(slider, &QSlider::valueChanged, this,
                [this, minimum](int value) { userMoved(minimum, value); });
        connect(spin, &QSpinBox::valueChanged, this,
                [this, minimum](int value) { userMoved(minimum, value); });
    };
    addRow(0, QStringLiteral("Mi&nimum:"), "sldMinimum", "spnMinimum", m_minimumSlider, m_minimumSpin);
    addRow(1, QStringLiteral("Ma&ximum:"), "sldMaximum", "spnMaximum", m_maximumSlider, m_maximumSpin);

    auto* autoButton = dialogButton(*this, "btnAuto", QStringLiteral("&Auto"));
    auto* resetButton = dialogButton(*this, "btnReset", QStringLiteral("&Reset"));
    auto* closeButton = dialogButton(*this, "btnClose", QStringLiteral("Close"));
    // Enter finishes a typed value; it must not also press a button.
    for (QPushButton* button : {autoButton, resetButton, closeButton})
        button->setAutoDefault(false);
    connect(autoButton, &QPushButton::clicked, this, [this] {
        if (m_actions.stretch)
            m_actions.stretch();
    });
    connect(resetButton, &QPushButton::clicked, this, [this] {
        if (m_actions.reset)
            m_actions.reset();
    });
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_histogram, 1);
    layout->addWidget(m_levels);
    layout->addLayout(grid);
    layout->addLayout(buttonRow({autoButton, resetButton, closeButton}));
    addCloseKeys(*this);

    showLevels(ImageLevels{}, DisplayRange{});
}

void FrmBrightnessContrast::showWindow()
{
    show();
    raise();
    activateWindow();
}

void FrmBrightnessContrast::showLevels(const ImageLevels& levels, DisplayRange range)
{
    m_depthMaximum = std::max(1, levels.depthMaximum);
    for (QSlider* slider : {m_minimumSlider, m_maximumSlider}) {
        const QSignalBlocker blocker(slider);
        slider->setRange(0, m_depthMaximum);
        slider->setPageStep(std::max(1, (m_depthMaximum + 1) / 16));
    }
    for (QSpinBox* spin : {m_minimumSpin, m_maximumSpin}) {
        const QSignalBlocker blocker(spin);
        spin->setRange(0, m_depthMaximum);
    }
    showRange(range);
    m_histogram->showLevels(levels, range);
    m_levels->setText(QStringLiteral("Image values %1 to %2 of 0 to %3")
                          .arg(levels.minimum)
                          .arg(levels.maximum)
                          .arg(levels.depthMaximum));
}

void FrmBrightnessContrast::showRange(DisplayRange range)
{
    const std::pair<QSlider*, QSpinBox*> rows[] = {{m_minimumSlider, m_minimumSpin},
                                                   {m_maximumSlider, m_maximumSpin}};
    for (const auto& [slider, spin] : rows) {
        const int value = slider == m_minimumSlider ? range.minimum : range.maximum;
        const QSignalBlocker sliderBlocker(slider);
        const QSignalBlocker spinBlocker(spin);
        slider->setValue(value);
        spin->setValue(value);
    }
}

void FrmBrightnessContrast::userMoved(bool minimum, int value)
{
    // Only the moved control holds the new value; the other end's pair agree.
    DisplayRange range;
    if (minimum) {
        range.minimum = std::clamp(value, 0, m_depthMaximum - 1);
        range.maximum = std::max(m_maximumSpin->value(), range.minimum + 1);
    } else {
        range.maximum = std::clamp(value, 1, m_depthMaximum);
        range.minimum = std::min(m_minimumSpin->value(), range.maximum - 1);
    }
    showRange(range);
    if (m_actions.change)
        m_actions.change(range);
}

} // namespace kg
