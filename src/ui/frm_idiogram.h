#pragma once

#include "idiogram/idiogram_host.h"
#include "idiogram/retained_picture.h"

#include <QMainWindow>
#include <functional>
#include <memory>

class QAction;
class QLabel;

namespace kg {

class Dialogs;

// frmIdiogram, "Idiogram": the retained white picture the idiograms are drawn on, with
// scroll bars when it grows beyond the window. Drawing never clears it; a closed window
// starts afresh. Only Save Idiogram as... acts; Add... shows for comparisons. Esc and
// Ctrl+W close it.
class FrmIdiogram : public QMainWindow, public IdiogramHost {
    Q_OBJECT
public:
    // `saveAs` writes the picture where the user says.
    FrmIdiogram(Dialogs& dialogs, std::function<void(const QImage&)> saveAs, QWidget* parent);

    IdiogramSurface& surface() override;
    void discardWindow() override;
    void showWindow() override;
    void dataError(int chromosome) override;

    void setComparison(bool comparison);
    const QImage& picture() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    Dialogs& m_dialogs;
    std::unique_ptr<RetainedPicture> m_picture;
    QLabel* m_view = nullptr;
    QAction* m_add = nullptr;
    QAction* m_addSeparator = nullptr;
};

} // namespace kg
