#include "ui/tool_window.h"

#include "commands/user_profiles.h"

#include <QAction>
#include <QEvent>
#include <QGuiApplication>
#include <QKeySequence>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace kg {

void addCloseKeys(QWidget& window)
{
    auto* close = new QAction(QStringLiteral("Close"), &window);
    close->setObjectName(QStringLiteral("actCloseWindow"));
    close->setShortcuts({QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)});
    close->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(close, &QAction::triggered, &window, &QWidget::close);
    window.addAction(close);
}

QRect pulledOnScreen(const QRect& rect, const QList<QRect>& screens)
{
    if (screens.isEmpty())
        return rect;
    QRect screen = screens.front();
    long long covered = 0;
    for (const QRect& candidate : screens) {
        const QRect common = candidate.intersected(rect);
        const long long area = static_cast<long long>(common.width()) * common.height();
        if (area > covered) {
            covered = area;
            screen = candidate;
        }
    }
    QRect placed(rect.topLeft(), rect.size().boundedTo(screen.size()));
    placed.moveLeft(
        std::clamp(placed.left(), screen.left(), screen.left() + screen.width() - placed.width()));
    placed.moveTop(std::clamp(placed.top(), screen.top(), screen.top() + screen.height() - placed.height()));
    return placed;
}

ToolWindowPlace::ToolWindowPlace(QWidget& window, Document& doc, Services& services)
    : QObject(&window), m_window(window), m_doc(doc), m_services(services)
{
    setObjectName(QStringLiteral("toolWindowPlace"));
    window.installEventFilter(this);
}

void ToolWindowPlace::store()
{
    // A maximized or minimized window keeps the place it had before.
    if (m_window.windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen))
        return;
    const QPoint corner = m_window.pos();
    storeToolWindowRect(m_doc, m_services, m_window.objectName().toStdString(),
                        {corner.x(), corner.y(), m_window.width(), m_window.height()});
}

void ToolWindowPlace::restore()
{
    const std::optional<ToolWindowRect> stored =
        storedToolWindowRect(m_doc, m_services.settings, m_window.objectName().toStdString());
    if (!stored)
        return;
    QList<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens())
        screens << screen->availableGeometry();
    const QRect placed =
        pulledOnScreen(QRect(stored->left, stored->top, stored->width, stored->height), screens);
    m_window.resize(placed.size());
    m_window.move(placed.topLeft());
}

bool ToolWindowPlace::eventFilter(QObject* watched, QEvent* event)
{
    // Spontaneous ones come from the window system: minimizing and restoring.
    if (watched == &m_window && !event->spontaneous()) {
        if (event->type() == QEvent::Show)
            restore();
        else if (event->type() == QEvent::Hide)
            store();
    }
    return false;
}

} // namespace kg
