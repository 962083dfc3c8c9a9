#include "ui/center_form.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace kg {

int centeredOrigin(int mainOrigin, int mainSize, int dialogSize, int screenSize)
{
    int origin = mainOrigin + (mainSize - dialogSize) / 2;
    if (origin >= 0 && origin + dialogSize > screenSize)
        origin = screenSize - dialogSize;
    else if (origin < 0)
        origin = 0;
    return origin;
}

void CenterForm(QWidget& dialog, const QWidget* mainWindow)
{
    const QScreen* screen = mainWindow != nullptr ? mainWindow->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    const QRect screenRect = screen->geometry();
    const QRect main = mainWindow != nullptr ? mainWindow->frameGeometry() : screenRect;
    const QSize size = dialog.frameGeometry().size().expandedTo(dialog.sizeHint());
    dialog.move(centeredOrigin(main.x(), main.width(), size.width(), screenRect.width()),
                centeredOrigin(main.y(), main.height(), size.height(), screenRect.height()));
}

} // namespace kg
