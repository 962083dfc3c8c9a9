#pragma once

#include "platform/status_bar.h"

#include <QObject>
#include <array>

class QLabel;
class QStatusBar;

namespace kg {

// Shows the four panel texts of the StatusBar model in the window's status bar.
class StatusPanels : public QObject {
    Q_OBJECT
public:
    StatusPanels(StatusBar& model, QStatusBar& bar);

    const QLabel* panel(int number) const { return m_labels[static_cast<std::size_t>(number - 1)]; }

private:
    StatusBar& m_model;
    std::array<QLabel*, StatusBar::panelCount> m_labels{};
};

} // namespace kg
