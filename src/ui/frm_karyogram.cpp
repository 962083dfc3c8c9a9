#include "ui/frm_karyogram.h"

#include "figures/karyogram_painting.h"
#include "ui/tool_window.h"
#include "ui/typed_spin_box.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace kg {

// The karyogram painted at the window's zoom, a figure pixel `zoom` screen pixels.
class KaryogramPicture : public QWidget {
public:
    explicit KaryogramPicture(QWidget* parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("picKaryogram"));
    }

    void setLayout(const KaryogramLayout& layout)
    {
        m_layout = layout;
        resizeToZoom();
    }
    void setZoom(double zoom)
    {
        m_zoom = std::clamp(zoom, 0.1, 8.0);
        resizeToZoom();
    }
    double zoom() const { return m_zoom; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        // The figure's painting takes millimetres; here a "millimetre" is one figure pixel.
        painter.scale(m_zoom, m_zoom);
        paintKaryogram(painter, m_layout, 1);
    }

private:
    void resizeToZoom()
    {
        setFixedSize((m_layout.size * m_zoom).toSize().expandedTo(QSize(1, 1)));
        update();
    }

    KaryogramLayout m_layout;
    double m_zoom = 1;
};

namespace {

QSpinBox* spinBox(QWidget* parent, const char* name, int minimum, int maximum, const char* automatic)
{
    auto* box = new TypedSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setRange(minimum, maximum);
    if (automatic != nullptr)
        box->setSpecialValueText(QLatin1String(automatic));
    box->setValue(minimum);
    return box;
}

} // namespace

FrmKaryogram::FrmKaryogram(Actions actions, QWidget* parent)
    : QWidget(parent, Qt::Window), m_actions(std::move(actions))
{
    setObjectName(QStringLiteral("frmKaryogram"));
    setWindowTitle(QStringLiteral("Karyogram"));

    // 0 stands for the value measured from the image, or chosen for the cell.
    m_stripWidth = spinBox(this, "spnStripWidth", 0, 999, "Measured");
    m_rowWidth = spinBox(this, "spnRowWidth", 0, 99999, "Automatic");
    m_mask = new QCheckBox(QStringLiteral("&Mask background"), this);
    m_mask->setObjectName(QStringLiteral("chkMaskBackground"));
    m_threshold = spinBox(this, "spnMaskThreshold", 0, 255, nullptr);
    m_threshold->setEnabled(false);
    auto* save = new QPushButton(QStringLiteral("&Save As..."), this);
    save->setObjectName(QStringLiteral("cmdSaveKaryogram"));
    auto* zoomIn = new QPushButton(QStringLiteral("Zoom &In"), this);
    zoomIn->setObjectName(QStringLiteral("cmdZoomIn"));
    zoomIn->setShortcut(QKeySequence::ZoomIn);
    auto* zoomOut = new QPushButton(QStringLiteral("Zoom &Out"), this);
    zoomOut->setObjectName(QStringLiteral("cmdZoomOut"));
    zoomOut->setShortcut(QKeySequence::ZoomOut);

    auto* controls = new QHBoxLayout;
    const auto labelled = [&](const char* text, QWidget* control) {
        auto* label = new QLabel(QLatin1String(text), this);
        label->setBuddy(control);
        controls->addWidget(label);
        controls->addWidget(control);
    };
    labelled("S&trip width (px):", m_stripWidth);
    labelled("&Row width (px):", m_rowWidth);
    controls->addWidget(m_mask);
    labelled("T&hreshold:", m_threshold);
    controls->addStretch();
    controls->addWidget(zoomOut);
    controls->addWidget(zoomIn);
    controls->addWidget(save);

    m_error = new QLabel(this);
    m_error->setObjectName(QStringLiteral("lblError"));
    m_error->setWordWrap(true);
    m_error->hide();

    m_picture = new KaryogramPicture(this);
    m_scroll = new QScrollArea(this);
    m_scroll->setWidget(m_picture);
    m_scroll->setAlignment(Qt::AlignCenter);
    m_scroll->setBackgroundRole(QPalette::Base);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(controls);
    layout->addWidget(m_error);
    layout->addWidget(m_scroll, 1);
    resize(900, 700);
    addCloseKeys(*this);

    const auto recompute = [this] {
        if (m_actions.recompute)
            m_actions.recompute();
    };
    connect(m_stripWidth, &QSpinBox::valueChanged, this, recompute);
    connect(m_rowWidth, &QSpinBox::valueChanged, this, recompute);
    connect(m_mask, &QCheckBox::toggled, this, [this, recompute](bool on) {
        m_threshold->setEnabled(on);
        recompute();
    });
    connect(m_threshold, &QSpinBox::valueChanged, this, [this, recompute] {
        m_thresholdChosen = true;
        recompute();
    });
    connect(save, &QPushButton::clicked, this, [this] {
        if (m_actions.save)
            m_actions.save();
    });
    connect(zoomIn, &QPushButton::clicked, this, [this] { zoomBy(1.25); });
    connect(zoomOut, &QPushButton::clicked, this, [this] { zoomBy(0.8); });
}

KaryogramChoices FrmKaryogram::choices() const
{
    KaryogramChoices choices;
    if (m_stripWidth->value() > 0)
        choices.stripWidth = m_stripWidth->value();
    if (m_rowWidth->value() > 0)
        choices.rowWidth = m_rowWidth->value();
    choices.maskBackground = m_mask->isChecked();
    if (m_thresholdChosen)
        choices.maskThreshold = m_threshold->value();
    return choices;
}

void FrmKaryogram::showWindow()
{
    show();
    raise();
    activateWindow();
}

void FrmKaryogram::showKaryogram(const Karyogram& karyogram, const KaryogramLayout& layout, int rowWidth)
{
    m_error->hide();
    m_scroll->show();
    // The measured values show where the user has left the choice open, without counting as chosen.
    const QSignalBlocker blockThreshold(m_threshold);
    m_threshold->setValue(karyogram.maskThreshold);
    m_stripWidth->setSpecialValueText(QStringLiteral("Measured: %1").arg(karyogram.stripWidth));
    m_rowWidth->setSpecialValueText(QStringLiteral("Automatic: %1").arg(rowWidth));
    m_picture->setLayout(layout);
}

void FrmKaryogram::showError(const std::string& text)
{
    m_error->setText(QString::fromStdString(text));
    m_error->show();
    m_scroll->hide();
}

double FrmKaryogram::zoom() const
{
    return m_picture->zoom();
}

void FrmKaryogram::zoomBy(double factor)
{
    m_picture->setZoom(m_picture->zoom() * factor);
}

} // namespace kg
