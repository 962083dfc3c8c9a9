#include "ui/frm_define_point.h"

#include "ui/dialog_buttons.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QVBoxLayout>

namespace kg {

namespace {
constexpr int pointTab = 0;
constexpr int segmentTab = 1;

Color toBgr(const QColor& color)
{
    return rgb(color.red(), color.green(), color.blue());
}
} // namespace

FrmDefinePoint::FrmDefinePoint(int number, Dialogs& dialogs, QColor lastColor, ColorChooser chooseColor,
                               TextCheck checkDescription, QWidget* parent)
    : QDialog(parent), m_dialogs(dialogs), m_chooseColor(std::move(chooseColor)),
      m_checkDescription(std::move(checkDescription)), m_lastColor(lastColor)
{
    setObjectName(QStringLiteral("frmDefinePoint"));
    setWindowTitle(QStringLiteral("Define Point Or Segment Type"));

    m_tabs = new QTabBar(this);
    m_tabs->setObjectName(QStringLiteral("tabDfnType"));
    m_tabs->addTab(QStringLiteral("Point type"));
    m_tabs->addTab(QStringLiteral("Segment type"));

    auto* numberLabel = new QLabel(QStringLiteral("New Point or Segment Type Number:"), this);
    auto* numberField = new QLineEdit(QString::number(number), this);
    numberField->setObjectName(QStringLiteral("txtNumber"));
    numberField->setReadOnly(true);
    numberField->setMaximumWidth(50);

    m_prompt = new QLabel(this);
    m_prompt->setObjectName(QStringLiteral("lblPtDescr"));
    m_description = new QLineEdit(this);
    m_description->setObjectName(QStringLiteral("txtDescr"));
    m_neighboring = new QCheckBox(QStringLiteral("Neighboring point type"), this);
    m_neighboring->setObjectName(QStringLiteral("chkNeighborPt"));

    m_defaultColor = new QRadioButton(QStringLiteral("Use default line color for segments."), this);
    m_defaultColor->setObjectName(QStringLiteral("optDefaultColor"));
    m_defaultColor->setChecked(true);
    m_customColor = new QRadioButton(QStringLiteral("Use custom line color for segments..."), this);
    m_customColor->setObjectName(QStringLiteral("optCustomColor"));
    auto* colorGroup = new QButtonGroup(this);
    colorGroup->addButton(m_defaultColor);
    colorGroup->addButton(m_customColor);
    m_swatch = new QLabel(this);
    m_swatch->setObjectName(QStringLiteral("picCustomColor"));
    m_swatch->setFixedSize(40, 18);
    m_swatch->setFrameShape(QFrame::Box);
    m_swatch->setAutoFillBackground(true);
    m_swatch->hide();

    auto* ok = dialogButton(*this, "cmdPtTypeOK", QStringLiteral("OK"), true);
    auto* cancel = dialogButton(*this, "cmdPtTypeCancel", QStringLiteral("Cancel"));

    connect(m_tabs, &QTabBar::currentChanged, this, &FrmDefinePoint::showTab);
    connect(m_customColor, &QRadioButton::clicked, this, &FrmDefinePoint::chooseCustomColor);
    connect(m_defaultColor, &QRadioButton::clicked, m_swatch, &QWidget::hide);
    connect(ok, &QPushButton::clicked, this, &FrmDefinePoint::acceptIfComplete);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* numberRow = new QHBoxLayout;
    numberRow->addWidget(numberLabel);
    numberRow->addWidget(numberField);
    numberRow->addStretch(1);
    auto* customRow = new QHBoxLayout;
    customRow->addWidget(m_customColor);
    customRow->addWidget(m_swatch);
    customRow->addStretch(1);
    auto* buttons = buttonRow({ok, cancel});

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addLayout(numberRow);
    layout->addWidget(m_prompt);
    layout->addWidget(m_description);
    layout->addWidget(m_neighboring);
    layout->addWidget(m_defaultColor);
    layout->addLayout(customRow);
    layout->addLayout(buttons);
    setMinimumWidth(420);

    showTab(pointTab);
}

void FrmDefinePoint::showTab(int tab)
{
    const bool segment = tab == segmentTab;
    m_prompt->setText(segment ? QStringLiteral("Enter a description for this new segment type:")
                              : QStringLiteral("Enter a description for this new point type:"));
    m_neighboring->setVisible(!segment);
    m_defaultColor->setVisible(segment);
    m_customColor->setVisible(segment);
    m_swatch->setVisible(segment && m_customColor->isChecked() && m_colorChosen);
}

void FrmDefinePoint::chooseCustomColor()
{
    const std::optional<QColor> chosen = m_chooseColor(m_lastColor);
    if (!chosen) {
        // A cancelled colour choice changes nothing, the option included.
        if (!m_colorChosen)
            m_defaultColor->setChecked(true);
        return;
    }
    m_lastColor = *chosen;
    m_colorChosen = true;
    QPalette palette = m_swatch->palette();
    palette.setColor(QPalette::Window, *chosen);
    m_swatch->setPalette(palette);
    m_swatch->show();
}

void FrmDefinePoint::acceptIfComplete()
{
    const QString description = m_description->text();
    if (description.isEmpty()) {
        m_dialogs.message(programMessage("Please enter a description for this new point or segment type",
                                         MessageIcon::Exclamation, MessageButtons::Ok));
        return;
    }
    if (const std::optional<std::string> refusal = m_checkDescription(description.toStdString())) {
        m_dialogs.message(programMessage(*refusal, MessageIcon::Exclamation, MessageButtons::Ok));
        return;
    }
    m_definition = PointTypeDefinition{};
    m_definition.description = description.toStdString();
    m_definition.isSegment = m_tabs->currentIndex() == segmentTab;
    if (m_definition.isSegment) {
        m_definition.customColor = m_customColor->isChecked() && m_colorChosen;
        m_definition.color = m_definition.customColor ? toBgr(m_lastColor) : 0;
    } else {
        m_definition.neighboring = m_neighboring->isChecked();
    }
    accept();
}

} // namespace kg
