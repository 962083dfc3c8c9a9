#include "ui/comments_window.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace kg {
namespace {

TEST(CommentsWindow, FormatsTheSelectionAndUndoesIt)
{
    QTextDocument document;
    auto* window = new CommentsWindow(document, false, nullptr);
    QTextEdit* editor = window->editor();
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, "long arm");
    editor->selectAll();
    window->findChild<QAction*>("actBold")->trigger();
    EXPECT_TRUE(document.toHtml().contains("font-weight:700"));
    window->findChild<QAction*>("actUndo")->trigger();
    EXPECT_FALSE(document.toHtml().contains("font-weight:700"));
    EXPECT_EQ(document.toPlainText(), "long arm");
    delete window;
    EXPECT_EQ(document.toPlainText(), "long arm"); // the document outlives its window
}

TEST(CommentsWindow, OlderCommentsAreNotShown)
{
    QTextDocument document;
    CommentsWindow window(document, true, nullptr);
    EXPECT_EQ(window.editor(), nullptr);
    ASSERT_NE(window.findChild<QLabel*>("lblOlderComments"), nullptr);
    EXPECT_NE(window.findChild<QPushButton*>("cmdClose"), nullptr);
}

TEST(CommentsWindow, CloseButtonEscapeAndCtrlWCloseItAndTheEditsStay)
{
    const struct {
        const char* way;
        void (*close)(CommentsWindow&);
    } cases[] = {
        {"Close button", [](CommentsWindow& w) { w.findChild<QPushButton*>("cmdClose")->click(); }},
        {"Esc", [](CommentsWindow& w) { QTest::keyClick(w.editor(), Qt::Key_Escape); }},
        {"Ctrl+W", [](CommentsWindow& w) { QTest::keyClick(w.editor(), Qt::Key_W, Qt::ControlModifier); }},
    };
    for (const auto& c : cases) {
        QTextDocument document;
        QPointer<CommentsWindow> window = new CommentsWindow(document, false, nullptr);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window)) << c.way;
        window->editor()->setFocus();
        QTest::keyClicks(window->editor(), "satellite");
        c.close(*window);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(window.isNull()) << c.way;
        EXPECT_EQ(document.toPlainText(), "satellite") << c.way;
        delete window;
    }
}

} // namespace
} // namespace kg
