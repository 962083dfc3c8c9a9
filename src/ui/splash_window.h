#pragma once

#include <QSplashScreen>

namespace kg {

// Shown for a moment at start-up; closes itself without blocking the main window.
class SplashWindow : public QSplashScreen {
    Q_OBJECT
public:
    SplashWindow();

    void showFor(int milliseconds);

    // The current profile's name, below the version.
    void showUser(const QString& name);
};

} // namespace kg
