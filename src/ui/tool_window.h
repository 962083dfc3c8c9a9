#pragma once

#include "commands/document.h"
#include "commands/services.h"

#include <QList>
#include <QObject>
#include <QRect>

class QWidget;

namespace kg {

// Esc and Ctrl+W close `window`, wherever its focus is.
void addCloseKeys(QWidget& window);

// `rect` moved, and shrunk where it must be, onto the screen it covers most, or onto the
// first of `screens` when it covers none: a place kept from a screen that is gone, or
// from a larger one, must not open the window out of reach.
QRect pulledOnScreen(const QRect& rect, const QList<QRect>& screens);

// Keeps a tool window's size and place in the current profile, under its control name:
// restored each time the program shows it, stored each time it closes or hides, and by
// store() while the program ends with it open. Minimizing and restoring the window, which
// the window system does, move nothing. It belongs to the window; the document and the
// services must outlive it.
class ToolWindowPlace : public QObject {
    Q_OBJECT
public:
    ToolWindowPlace(QWidget& window, Document& doc, Services& services);

    void store();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void restore();

    QWidget& m_window;
    Document& m_doc;
    Services& m_services;
};

} // namespace kg
