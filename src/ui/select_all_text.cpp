#include "ui/select_all_text.h"

#include <QEvent>
#include <QLineEdit>

namespace kg {

namespace {

class SelectAllOnFocusOut : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A box destroyed while it has the focus loses it when it is no longer a line edit.
        auto* box = qobject_cast<QLineEdit*>(watched);
        if (event->type() == QEvent::FocusOut && box != nullptr)
            SelectAllText(*box);
        return false;
    }
};

} // namespace

void SelectAllText(QLineEdit& box)
{
    box.setSelection(0, static_cast<int>(box.text().size()));
}

void selectAllOnFocusLoss(QLineEdit& box)
{
    SelectAllText(box);
    box.installEventFilter(new SelectAllOnFocusOut(&box));
}

} // namespace kg
