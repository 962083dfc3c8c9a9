#pragma once

#include "idiogram/idiogram_host.h"
#include "idiogram/recorded_picture.h"

#include <QMainWindow>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QAction;
class QLabel;

namespace kg {

class Dialogs;

// frmIdiogram, "Idiogram": the retained white picture the idiograms are drawn on, with
// scroll bars when it grows beyond the window. Drawing never clears it; a closed window
// starts afresh. Save Idiogram writes the picture under the name it was last saved under
// and asks for one as Save Idiogram as... does while it has none; Add... shows for
// comparisons. Esc and Ctrl+W close it.
class FrmIdiogram : public QMainWindow, public IdiogramHost {
    Q_OBJECT
public:
    // Writes the picture under `savedAs`, or where the user says when that is empty; the
    // name it was written under, nothing when it was not written.
    using Save =
        std::function<std::optional<std::string>(const RecordedPicture& picture, const std::string& savedAs)>;

    FrmIdiogram(Dialogs& dialogs, Save save, QWidget* parent);

    IdiogramSurface& surface() override;
    void discardWindow() override;
    void showWindow() override;
    void dataError(int chromosome) override;

    void setComparison(bool comparison);
    const QImage& picture() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void saveUnder(const std::string& savedAs);

    Dialogs& m_dialogs;
    Save m_save;
    std::string m_savedAs; // empty until the picture is saved
    std::unique_ptr<RecordedPicture> m_picture;
    QLabel* m_view = nullptr;
    QAction* m_add = nullptr;
    QAction* m_addSeparator = nullptr;
};

} // namespace kg
