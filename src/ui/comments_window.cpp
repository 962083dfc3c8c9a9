#include "ui/comments_window.h"

#include "commands/typed_text.h"
#include "ui/dialog_buttons.h"
#include "ui/tool_window.h"

#include <QAction>
#include <QColorDialog>
#include <QComboBox>
#include <QFontComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolBar>
#include <QVBoxLayout>
#include <cmath>

namespace kg {

CommentsWindow::CommentsWindow(QTextDocument& document, bool olderVersion, QWidget* parent)
    : QMainWindow(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmComments"));
    setWindowTitle(QStringLiteral("Comments"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(640, 480);

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    if (olderVersion) {
        auto* notice =
            new QLabel(QStringLiteral("These comments were made with an older version of Karyographer "
                                      "and cannot be shown here.  They are kept unchanged in the "
                                      "project file."),
                       central);
        notice->setObjectName(QStringLiteral("lblOlderComments"));
        notice->setWordWrap(true);
        notice->setAlignment(Qt::AlignCenter);
        notice->setMargin(24);
        layout->addWidget(notice, 1);
    } else {
        m_editor = new QTextEdit(central);
        m_editor->setObjectName(QStringLiteral("oleNotes"));
        m_editor->setDocument(&document);
        m_editor->setAcceptRichText(true);
        layout->addWidget(m_editor, 1);
        buildToolBar();
        connect(m_editor, &QTextEdit::currentCharFormatChanged, this, &CommentsWindow::showFormat);
        showFormat();
    }
    addCloseControls(*layout);
    setCentralWidget(central);
}

void CommentsWindow::addCloseControls(QVBoxLayout& layout)
{
    // The editor writes straight into the project's comments, so closing loses nothing.
    QPushButton* button = dialogButton(*layout.parentWidget(), "cmdClose", QStringLiteral("Close"));
    connect(button, &QPushButton::clicked, this, &QWidget::close);
    layout.addLayout(buttonRow({button}));
    addCloseKeys(*this);
}

void CommentsWindow::buildToolBar()
{
    QToolBar* bar = addToolBar(QStringLiteral("Format"));
    bar->setObjectName(QStringLiteral("tbrFormat"));

    QAction* undo = bar->addAction(QStringLiteral("Undo"), m_editor, &QTextEdit::undo);
    undo->setObjectName(QStringLiteral("actUndo"));
    undo->setShortcut(QKeySequence::Undo);
    QAction* redo = bar->addAction(QStringLiteral("Redo"), m_editor, &QTextEdit::redo);
    redo->setObjectName(QStringLiteral("actRedo"));
    redo->setShortcut(QKeySequence::Redo);
    undo->setEnabled(m_editor->document()->isUndoAvailable());
    redo->setEnabled(m_editor->document()->isRedoAvailable());
    connect(m_editor, &QTextEdit::undoAvailable, undo, &QAction::setEnabled);
    connect(m_editor, &QTextEdit::redoAvailable, redo, &QAction::setEnabled);
    bar->addSeparator();

    auto toggle = [this, bar](const QString& name, const QString& text, const QKeySequence& key,
                              std::function<void(QTextCharFormat&, bool)> apply) {
        QAction* action = bar->addAction(text);
        action->setObjectName(name);
        action->setCheckable(true);
        action->setShortcut(key);
        connect(action, &QAction::triggered, this,
                [this, apply](bool on) { mergeFormat([&](QTextCharFormat& format) { apply(format, on); }); });
        return action;
    };
    m_bold = toggle(QStringLiteral("actBold"), QStringLiteral("Bold"), QKeySequence::Bold,
                    [](QTextCharFormat& f, bool on) { f.setFontWeight(on ? QFont::Bold : QFont::Normal); });
    m_italic = toggle(QStringLiteral("actItalic"), QStringLiteral("Italic"), QKeySequence::Italic,
                      [](QTextCharFormat& f, bool on) { f.setFontItalic(on); });
    m_underline = toggle(QStringLiteral("actUnderline"), QStringLiteral("Underline"), QKeySequence::Underline,
                         [](QTextCharFormat& f, bool on) { f.setFontUnderline(on); });
    bar->addSeparator();

    m_font = new QFontComboBox(bar);
    m_font->setObjectName(QStringLiteral("cboFont"));
    bar->addWidget(m_font);
    connect(m_font, &QFontComboBox::textActivated, this, [this](const QString& family) {
        mergeFormat([&](QTextCharFormat& format) { format.setFontFamilies({family}); });
    });
    m_size = new QComboBox(bar);
    m_size->setObjectName(QStringLiteral("cboSize"));
    for (int size : {8, 9, 10, 11, 12, 14, 16, 18, 20, 24, 28, 36, 48, 72})
        m_size->addItem(QString::number(size));
    m_size->setEditable(true);
    bar->addWidget(m_size);
    connect(m_size, &QComboBox::textActivated, this, [this](const QString& text) {
        const double size = userTypedNumber(text.toStdString()).value_or(0);
        if (size > 0 && std::isfinite(size))
            mergeFormat([size](QTextCharFormat& format) { format.setFontPointSize(size); });
    });

    QAction* color = bar->addAction(QStringLiteral("Colour..."));
    color->setObjectName(QStringLiteral("actColor"));
    connect(color, &QAction::triggered, this, [this] {
        const QColor chosen = QColorDialog::getColor(m_editor->textColor(), this);
        if (chosen.isValid())
            mergeFormat([chosen](QTextCharFormat& format) { format.setForeground(chosen); });
    });
}

void CommentsWindow::mergeFormat(const std::function<void(QTextCharFormat&)>& change)
{
    QTextCharFormat format;
    change(format);
    // Applies to the selection, or to what is typed next when nothing is selected.
    m_editor->mergeCurrentCharFormat(format);
    m_editor->setFocus();
}

void CommentsWindow::showFormat()
{
    const QTextCharFormat format = m_editor->currentCharFormat();
    m_bold->setChecked(format.fontWeight() >= QFont::Bold);
    m_italic->setChecked(format.fontItalic());
    m_underline->setChecked(format.fontUnderline());
    m_font->setCurrentFont(format.font());
    m_size->setEditText(QString::number(format.font().pointSizeF()));
}

} // namespace kg
