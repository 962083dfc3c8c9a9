#pragma once

#include <QDialog>

class QPushButton;

namespace kg {

// The About window: the program's name, version and web page.
class AboutWindow : public QDialog {
    Q_OBJECT
public:
    explicit AboutWindow(QWidget* parent);

    // Opens the preferences dialog, as File > User Preferences does.
    QPushButton* preferencesButton() const { return m_preferences; }

private:
    QPushButton* m_preferences = nullptr;
};

} // namespace kg
