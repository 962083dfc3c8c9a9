#pragma once

#include "commands/karyotype_host.h"

#include <QWidget>
#include <functional>

class QLabel;
class QPushButton;
class QTreeWidget;

namespace kg {

// The homologues of the open project in the karyotype window, group by group with each
// group's cost, to be paired by hand: drag a chromosome onto another group (or below the
// last for a group of its own), or select two and Swap; Automatic returns to consecutive
// ranks and Suggest applies the suggested pairing. It does nothing itself.
class HomologuePairingPanel : public QWidget {
    Q_OBJECT
public:
    struct Actions {
        std::function<void(int first, int second)> swap;
        std::function<void(int chromosome, std::size_t group)> move;
        std::function<void()> automatic;
        std::function<void()> suggest;
    };
    explicit HomologuePairingPanel(QWidget* parent);
    void setActions(Actions actions) { m_actions = std::move(actions); }

    // The open project's groups and what the pairing's notes say; with several cells nothing
    // can be paired here.
    void showResult(const KaryotypeResult& result, const PairingState& pairing);
    void clear();

private:
    void updateSwap();

    Actions m_actions;
    QTreeWidget* m_tree = nullptr;
    QLabel* m_state = nullptr;
    QPushButton* m_swap = nullptr;
    QPushButton* m_automatic = nullptr;
    QPushButton* m_suggest = nullptr;
};

} // namespace kg
