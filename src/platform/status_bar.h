#pragma once

#include <array>
#include <functional>
#include <string>

namespace kg {

// The four panels of the main window's status bar. The window mirrors it.
class StatusBar {
public:
    static constexpr int panelCount = 4;

    // Panels are numbered 1 to 4.
    void setText(int panel, const std::string& text);
    const std::string& text(int panel) const;
    void clear();

    void setListener(std::function<void(int panel)> listener) { m_listener = std::move(listener); }

private:
    std::array<std::string, panelCount> m_texts;
    std::function<void(int)> m_listener;
};

} // namespace kg
