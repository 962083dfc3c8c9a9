#pragma once

#include "commands/document.h"
#include "commands/services.h"

#include <QObject>

class QDockWidget;
class QMainWindow;

namespace kg {

// Keeps a dock window's place in the current profile under its control name, as the tool
// windows keep theirs: the side of the main window it is docked on with its size there,
// or where it floats. Restored when it is made, stored each time it hides and by store()
// while the program ends with it open. It belongs to the dock; the document and the
// services must outlive it.
class DockWindowPlace : public QObject {
    Q_OBJECT
public:
    DockWindowPlace(QDockWidget& dock, QMainWindow& window, Document& doc, Services& services);

    void store();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void restore();

    QDockWidget& m_dock;
    QMainWindow& m_window;
    Document& m_doc;
    Services& m_services;
};

} // namespace kg
