#pragma once

#include <QMainWindow>
#include <functional>

class QTextCharFormat;
class QTextDocument;
class QTextEdit;
class QFontComboBox;
class QComboBox;
class QAction;
class QVBoxLayout;

namespace kg {

// The project's comments: a rich-text editor on the document the main window keeps.
// Comments written by an older version, which cannot be shown, are left untouched.
// The Close button, Esc and Ctrl+W close it.
class CommentsWindow : public QMainWindow {
    Q_OBJECT
public:
    CommentsWindow(QTextDocument& document, bool olderVersion, QWidget* parent);

    QTextEdit* editor() const { return m_editor; }

private:
    void buildToolBar();
    void addCloseControls(QVBoxLayout& layout);
    void showFormat();
    void mergeFormat(const std::function<void(QTextCharFormat&)>& change);

    QTextEdit* m_editor = nullptr;
    QAction* m_bold = nullptr;
    QAction* m_italic = nullptr;
    QAction* m_underline = nullptr;
    QFontComboBox* m_font = nullptr;
    QComboBox* m_size = nullptr;
};

} // namespace kg
