#include "ui/dock_window_place.h"

#include "commands/user_profiles.h"
#include "ui/tool_window.h"

#include <QDockWidget>
#include <QEvent>
#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <algorithm>

namespace kg {

namespace {

using Side = DockPlacement::Side;

Qt::DockWidgetArea areaOf(Side side)
{
    switch (side) {
    case Side::Left:
        return Qt::LeftDockWidgetArea;
    case Side::Top:
        return Qt::TopDockWidgetArea;
    case Side::Bottom:
        return Qt::BottomDockWidgetArea;
    default:
        return Qt::RightDockWidgetArea;
    }
}

Side sideOf(Qt::DockWidgetArea area)
{
    switch (area) {
    case Qt::LeftDockWidgetArea:
        return Side::Left;
    case Qt::TopDockWidgetArea:
        return Side::Top;
    case Qt::BottomDockWidgetArea:
        return Side::Bottom;
    default:
        return Side::Right;
    }
}

} // namespace

DockWindowPlace::DockWindowPlace(QDockWidget& dock, QMainWindow& window, Document& doc, Services& services)
    : QObject(&dock), m_dock(dock), m_window(window), m_doc(doc), m_services(services)
{
    setObjectName(QStringLiteral("dockWindowPlace"));
    restore();
    dock.installEventFilter(this);
}

void DockWindowPlace::store()
{
    const bool floating = m_dock.isFloating();
    const QPoint corner = floating ? m_dock.pos() : QPoint();
    const DockPlacement placement{floating ? Side::Floating : sideOf(m_window.dockWidgetArea(&m_dock)),
                                  {corner.x(), corner.y(), m_dock.width(), m_dock.height()}};
    storeDockPlacement(m_doc, m_services, m_dock.objectName().toStdString(), placement);
}

void DockWindowPlace::restore()
{
    const std::optional<DockPlacement> stored =
        storedDockPlacement(m_doc, m_services.settings, m_dock.objectName().toStdString());
    const Side side = stored ? stored->side : Side::Right;
    m_window.addDockWidget(areaOf(side), &m_dock);
    if (!stored) {
        // At first as wide as its contents ask, but never more than half the window.
        const int width = std::min(m_dock.widget()->sizeHint().width(), m_window.width() / 2);
        m_window.resizeDocks({&m_dock}, {width}, Qt::Horizontal);
        return;
    }
    const ToolWindowRect& rect = stored->rect;
    if (side == Side::Floating) {
        QList<QRect> screens;
        for (const QScreen* screen : QGuiApplication::screens())
            screens << screen->availableGeometry();
        m_dock.setFloating(true);
        m_dock.setGeometry(pulledOnScreen(QRect(rect.left, rect.top, rect.width, rect.height), screens));
        return;
    }
    const bool across = side == Side::Top || side == Side::Bottom;
    m_window.resizeDocks({&m_dock}, {across ? rect.height : rect.width},
                         across ? Qt::Vertical : Qt::Horizontal);
}

bool DockWindowPlace::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &m_dock && event->type() == QEvent::Hide && !event->spontaneous())
        store();
    return false;
}

} // namespace kg
