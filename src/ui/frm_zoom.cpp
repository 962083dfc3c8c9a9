#include "ui/frm_zoom.h"

#include "commands/typed_text.h"
#include "ui/dialog_buttons.h"
#include "ui/select_all_text.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cmath>
#include <cstdlib>

namespace kg {

std::optional<int> zoomLevelFromEntry(const std::string& text, bool magnify)
{
    // One number; a fraction is rounded, halves to even.
    const std::optional<double> value = userTypedNumber(text);
    if (!value || *value < 1 || *value > 6)
        return std::nullopt;
    const int steps = static_cast<int>(std::nearbyint(*value));
    return magnify ? steps : -steps;
}

FrmZoom::FrmZoom(int currentLevel, Dialogs& dialogs, QWidget* parent) : QDialog(parent), m_dialogs(dialogs)
{
    setObjectName(QStringLiteral("frmZoom"));
    setWindowTitle(QStringLiteral("Zoom Factor"));

    auto* prompt = new QLabel(QStringLiteral("Please enter an integer value between 1 to 6:"), this);
    m_factor = new QLineEdit(QString::number(std::abs(currentLevel)), this);
    m_factor->setObjectName(QStringLiteral("txtZoomFactor"));
    selectAllOnFocusLoss(*m_factor);
    m_magnify = new QRadioButton(QStringLiteral("Magnification"), this);
    m_magnify->setObjectName(QStringLiteral("optMagnify"));
    auto* reduce = new QRadioButton(QStringLiteral("Reduction"), this);
    reduce->setObjectName(QStringLiteral("optReduce"));
    auto* group = new QButtonGroup(this);
    group->addButton(m_magnify);
    group->addButton(reduce);
    (currentLevel >= 1 ? m_magnify : reduce)->setChecked(true);

    auto* ok = dialogButton(*this, "cmdOK", QStringLiteral("OK"), true);
    auto* cancel = dialogButton(*this, "cmdCancel", QStringLiteral("Cancel"));
    connect(ok, &QPushButton::clicked, this, &FrmZoom::acceptIfValid);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* options = new QHBoxLayout;
    options->addWidget(m_magnify);
    options->addWidget(reduce);
    auto* buttons = buttonRow({ok, cancel});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(prompt);
    layout->addWidget(m_factor);
    layout->addLayout(options);
    layout->addLayout(buttons);
}

void FrmZoom::acceptIfValid()
{
    const std::optional<int> level =
        zoomLevelFromEntry(m_factor->text().toStdString(), m_magnify->isChecked());
    if (!level) {
        m_dialogs.message(programMessage("Please enter an integer value between 1 and 6.",
                                         MessageIcon::Exclamation, MessageButtons::Ok));
        return;
    }
    m_level = *level;
    accept();
}

} // namespace kg
