#pragma once

#include "model/measuring_prompts.h"

#include <QColor>

class QWidget;

namespace kg {

class Dialogs;

// The measuring commands' dialogs as Qt windows over the main window.
class QtMeasuringPrompts : public MeasuringPrompts {
public:
    QtMeasuringPrompts(QWidget* mainWindow, Dialogs& dialogs) : m_mainWindow(mainWindow), m_dialogs(dialogs)
    {
    }

    bool replaceCentromere() override;
    std::optional<PointTypeDefinition> definePointType(int number) override;

private:
    QWidget* m_mainWindow;
    Dialogs& m_dialogs;
    QColor m_lastCustomColor = Qt::black;
};

} // namespace kg
