#include "ui/comments_window.h"

#include <QAction>
#include <QLabel>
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
}

} // namespace
} // namespace kg
