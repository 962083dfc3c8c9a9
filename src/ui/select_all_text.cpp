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
        if (event->type() == QEvent::FocusOut)
            SelectAllText(*static_cast<QLineEdit*>(watched));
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
