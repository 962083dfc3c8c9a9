#include "ui/status_panels.h"

#include <QLabel>
#include <QStatusBar>

namespace kg {

StatusPanels::StatusPanels(StatusBar& model, QStatusBar& bar) : QObject(&bar), m_model(model)
{
    for (int number = 1; number <= StatusBar::panelCount; ++number) {
        auto* label = new QLabel(&bar);
        label->setObjectName(QStringLiteral("sbrMainPanel%1").arg(number));
        label->setFrameShape(QFrame::StyledPanel);
        label->setFrameShadow(QFrame::Sunken);
        label->setMinimumWidth(120);
        // The chromosome panel takes the remaining width.
        bar.addWidget(label, number == StatusBar::panelCount ? 1 : 0);
        m_labels[static_cast<std::size_t>(number - 1)] = label;
    }
    m_model.setListener([this](int number) {
        m_labels[static_cast<std::size_t>(number - 1)]->setText(QString::fromStdString(m_model.text(number)));
    });
}

} // namespace kg
