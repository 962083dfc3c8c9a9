#include "ui/frm_scale_bar.h"

#include "commands/typed_text.h"
#include "model/number_text.h"
#include "ui/dialog_buttons.h"
#include "ui/select_all_text.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>
#include <utility>

namespace kg {

namespace {

constexpr double longestBar = 1e6; // µm

constexpr std::pair<ScaleBarCorner, const char*> corners[] = {
    {ScaleBarCorner::BottomRight, "Bottom right"},
    {ScaleBarCorner::BottomLeft, "Bottom left"},
    {ScaleBarCorner::TopRight, "Top right"},
    {ScaleBarCorner::TopLeft, "Top left"},
};

} // namespace

std::optional<double> scaleBarLengthFromEntry(const std::string& text)
{
    const std::optional<double> value = userTypedNumber(text);
    if (!value || !std::isfinite(*value) || *value <= 0 || *value > longestBar)
        return std::nullopt;
    return value;
}

FrmScaleBar::FrmScaleBar(const ScaleBarSetting& current, Dialogs& dialogs, QWidget* parent)
    : QDialog(parent), m_dialogs(dialogs), m_setting(current)
{
    setObjectName(QStringLiteral("frmScaleBar"));
    setWindowTitle(QStringLiteral("Scale Bar"));

    m_shown = new QCheckBox(QStringLiteral("&Show a scale bar on the image and its composite copy"), this);
    m_shown->setObjectName(QStringLiteral("chkShowScaleBar"));
    m_shown->setChecked(current.shown);
    m_length = new QLineEdit(QString::fromStdString(sevenDigitText(current.micrometres)), this);
    m_length->setObjectName(QStringLiteral("txtScaleBarLength"));
    selectAllOnFocusLoss(*m_length);
    m_corner = new QComboBox(this);
    m_corner->setObjectName(QStringLiteral("cboScaleBarCorner"));
    for (const auto& [corner, name] : corners) {
        m_corner->addItem(QString::fromUtf8(name), static_cast<int>(corner));
        if (corner == current.corner)
            m_corner->setCurrentIndex(m_corner->count() - 1);
    }
    m_swatch = new QLabel(this);
    m_swatch->setObjectName(QStringLiteral("picScaleBarColor"));
    m_swatch->setFixedSize(40, 20);
    m_swatch->setFrameShape(QFrame::Box);
    m_swatch->setAutoFillBackground(true);
    showColor();
    auto* change = dialogButton(*this, "cmdScaleBarColor", QStringLiteral("C&hange..."));
    connect(change, &QPushButton::clicked, this, &FrmScaleBar::chooseColor);

    auto* ok = dialogButton(*this, "cmdOK", QStringLiteral("OK"), true);
    auto* cancel = dialogButton(*this, "cmdCancel", QStringLiteral("Cancel"));
    connect(ok, &QPushButton::clicked, this, &FrmScaleBar::acceptIfValid);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* color = new QHBoxLayout;
    color->addWidget(m_swatch);
    color->addWidget(change);
    color->addStretch();
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("&Length (\u00b5m):"), m_length);
    fields->addRow(QStringLiteral("C&orner:"), m_corner);
    fields->addRow(QStringLiteral("Color:"), color);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_shown);
    layout->addLayout(fields);
    layout->addWidget(
        new QLabel(QStringLiteral("It shows while the image has a magnification and a resolution."), this));
    layout->addLayout(buttonRow({ok, cancel}));
}

void FrmScaleBar::chooseColor()
{
    if (const std::optional<Color> color = m_dialogs.chooseColor()) {
        m_setting.color = *color;
        showColor();
    }
}

void FrmScaleBar::showColor()
{
    QPalette palette = m_swatch->palette();
    palette.setColor(QPalette::Window,
                     QColor(redOf(m_setting.color), greenOf(m_setting.color), blueOf(m_setting.color)));
    m_swatch->setPalette(palette);
}

void FrmScaleBar::acceptIfValid()
{
    const std::optional<double> length = scaleBarLengthFromEntry(m_length->text().toStdString());
    if (!length) {
        m_dialogs.message(
            programMessage("Please enter the length of the scale bar in \u00b5m: a number greater "
                           "than 0 and at most 1000000.",
                           MessageIcon::Exclamation));
        return;
    }
    m_setting.shown = m_shown->isChecked();
    m_setting.micrometres = *length;
    m_setting.corner = static_cast<ScaleBarCorner>(m_corner->currentData().toInt());
    accept();
}

} // namespace kg
