#pragma once

#include "commands/prompts.h"
#include "ui/qt_dialogs.h"
#include "ui/qt_error_prompts.h"
#include "ui/qt_idiogram_prompts.h"
#include "ui/qt_measuring_prompts.h"
#include "ui/qt_preferences_prompts.h"
#include "ui/qt_project_prompts.h"
#include "ui/qt_report_prompts.h"
#include "ui/qt_scale_bar_prompts.h"
#include "ui/qt_zoom_prompts.h"

class QWidget;

namespace kg {

// Every prompt of the program as a Qt window over the main window.
class QtPrompts {
public:
    explicit QtPrompts(QWidget* mainWindow)
        : m_dialogs(mainWindow), m_measuring(mainWindow, m_dialogs), m_project(mainWindow, m_dialogs),
          m_zoom(mainWindow, m_dialogs), m_errors(mainWindow), m_preferences(mainWindow),
          m_reports(mainWindow), m_idiograms(mainWindow, m_dialogs), m_scaleBar(mainWindow, m_dialogs)
    {
    }

    Prompts prompts()
    {
        return Prompts{m_dialogs,     m_measuring, m_project,   m_zoom,    m_errors,
                       m_preferences, m_reports,   m_idiograms, m_scaleBar};
    }

private:
    QtDialogs m_dialogs;
    QtMeasuringPrompts m_measuring;
    QtProjectPrompts m_project;
    QtZoomPrompts m_zoom;
    QtErrorPrompts m_errors;
    QtPreferencesPrompts m_preferences;
    QtReportPrompts m_reports;
    QtIdiogramPrompts m_idiograms;
    QtScaleBarPrompts m_scaleBar;
};

} // namespace kg
