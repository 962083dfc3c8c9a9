#include "commands/engine.h"

#include "commands/repaint.h"
#include "commands/typed_text.h"

namespace kg {

Engine::Engine(Document& doc, Services& services)
    : m_doc(doc), m_services(services), m_context{doc.set,
                                                  doc.prefs,
                                                  services.prompts.dialogs,
                                                  services.prompts.measuring,
                                                  services.menus,
                                                  services.status,
                                                  *this,
                                                  *this,
                                                  userNumberConvention()}
{
}

float Engine::zoomFactor() const
{
    return m_doc.view.ZoomFactor;
}

void Engine::repaint()
{
    kg::repaint(m_doc, m_services);
}

void Engine::autoScroll(PointF click)
{
    m_services.window.autoScroll(click);
}

void Engine::popupMouseMenu()
{
    m_services.window.popupMenu("mnuMouse");
}

void Engine::line(PointF from, PointF to, Color color, LineStyle style)
{
    const std::size_t first = m_doc.canvas.size();
    m_doc.canvas.line(from, to, color, style);
    m_services.window.canvasGrew(first);
}

void Engine::circle(PointF centre, double radius, Color color)
{
    const std::size_t first = m_doc.canvas.size();
    m_doc.canvas.circle(centre, radius, color);
    m_services.window.canvasGrew(first);
}

} // namespace kg
