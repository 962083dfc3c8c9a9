#pragma once

#include "commands/document.h"
#include "commands/services.h"
#include "model/measuring_context.h"

namespace kg {

// The measuring engine at work on the open document for the length of one command:
// tracing draws into the document's display list and the window shows it at once;
// a repaint is the commands' own.
class Engine : private MeasuringView, private Surface {
public:
    Engine(Document& doc, Services& services);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    MeasuringContext& context() { return m_context; }

private:
    float zoomFactor() const override;
    void repaint() override;
    void autoScroll(PointF click) override;
    void popupMouseMenu() override;
    void line(PointF from, PointF to, Color color, LineStyle style) override;
    void circle(PointF centre, double radius, Color color) override;

    Document& m_doc;
    Services& m_services;
    MeasuringContext m_context;
};

} // namespace kg
