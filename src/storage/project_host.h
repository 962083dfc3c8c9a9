#pragma once

#include <string>

namespace kg {

// What the project commands need from the image view and the window above them.
class ProjectHost {
public:
    virtual ~ProjectHost() = default;

    // The hourglass pointer over the image while a file is read or written; false
    // restores the user's pointer shape.
    virtual void setBusy(bool busy) = 0;

    // Hides the image and both scroll bars; loading an image shows them again.
    virtual void hideImage() = 0;

    // Checks that the file a new project is to use is a bitmap (the user is told when it
    // is not) and takes its resolution; false when it is not a bitmap.
    virtual bool checkBitmap(const std::string& path) = 0;

    // Gives the comment editor an empty document for a new project.
    virtual void newComments() = 0;

    // Loads the bitmap at ImagePath into the view at 1:1 and, as every image load
    // ends, prepares the next chromosome.
    virtual void loadImage() = 0;

    // The zoom text of the status bar, such as "(1:1)".
    virtual std::string zoomCaption() const = 0;

    // Clears the view's state that belongs to the project: the armed text placement
    // and the scroll-bar flags HScrollOn and VScrollOn.
    virtual void clearViewFlags() = 0;
};

} // namespace kg
