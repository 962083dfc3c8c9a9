#include "commands/document.h"

#include <QSignalBlocker>

namespace kg {

Document::Document()
{
    // The project file takes the comments from the project state, so it follows every edit.
    QObject::connect(&comments, &QTextDocument::contentsChanged, &comments, [this] {
        project.Comments = CommentsBlock{CommentsBlock::Kind::RichText, comments.toHtml().toStdString()};
        set.ProjectChanged = true;
    });
}

void Document::showProjectComments()
{
    const QSignalBlocker quiet(comments);
    if (project.Comments.kind == CommentsBlock::Kind::RichText)
        comments.setHtml(QString::fromStdString(project.Comments.bytes));
    else
        comments.clear();
    comments.clearUndoRedoStacks();
}

} // namespace kg
