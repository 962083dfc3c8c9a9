#pragma once

#include <QMainWindow>
#include <functional>

class QTextCharFormat;
class QTextDocument;
class QTextEdit;
class QFontComboBox;
class QComboBox;
class QAction;

namespace kg {

// The project's comments: a rich-text editor on the document the main window keeps.
// Comments written by an older version, which cannot be shown, are left untouched.
class CommentsWindow : public QMainWindow {
    Q_OBJECT
public:
    CommentsWindow(QTextDocument& document, bool olderVersion, QWidget* parent);

    QTextEdit* editor() const { return m_editor; }

private:
    void buildToolBar();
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
