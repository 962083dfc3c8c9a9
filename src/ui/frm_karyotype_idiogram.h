#pragma once

#include "commands/karyotype_idiogram_host.h"

#include <QWidget>
#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace kg {

class FigurePreview;

// frmKaryotypeIdiogram, "Karyotype Idiogram": the publication idiogram of the karyotype window's
// cells and of the karyotypes added to it, one row each, as it will be saved, with its title and
// the choice of relative lengths. It does nothing itself: changes, Add karyotype..., Remove
// Karyotype and Save... are handed on. Esc and Ctrl+W close it.
class FrmKaryotypeIdiogram : public QWidget, public KaryotypeIdiogramHost {
    Q_OBJECT
public:
    struct Actions {
        std::function<void()> refresh; // the title or the relative lengths changed
        std::function<void()> addKaryotype;
        std::function<void()> removeKaryotype;
        std::function<void()> save;
    };
    FrmKaryotypeIdiogram(Actions actions, QWidget* parent);

    std::string title() const override;
    bool relative() const override;
    std::vector<std::size_t>& groupOrder() override { return m_order; }
    std::vector<AddedKaryotype>& addedKaryotypes() override { return m_added; }
    std::optional<std::size_t> chosenAddedKaryotype() const override;
    void showWindow() override;
    void showFigure(const KaryotypeIdiogramLayout& layout) override;
    void showError(const std::string& text) override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void showKaryotypeList();

    Actions m_actions;
    std::vector<std::size_t> m_order;
    std::vector<AddedKaryotype> m_added;
    KaryotypeIdiogramLayout m_layout;
    QLineEdit* m_title = nullptr;
    QCheckBox* m_relative = nullptr;
    QLabel* m_error = nullptr;
    FigurePreview* m_preview = nullptr;
    QListWidget* m_karyotypes = nullptr;
    QPushButton* m_remove = nullptr;
};

} // namespace kg
