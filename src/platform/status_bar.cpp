#include "platform/status_bar.h"

#include <stdexcept>

namespace kg {

namespace {
int slot(int panel)
{
    if (panel < 1 || panel > StatusBar::panelCount)
        throw std::out_of_range("status bar panel");
    return panel - 1;
}
} // namespace

void StatusBar::setText(int panel, const std::string& text)
{
    m_texts[slot(panel)] = text;
    if (m_listener)
        m_listener(panel);
}

const std::string& StatusBar::text(int panel) const
{
    return m_texts[slot(panel)];
}

void StatusBar::clear()
{
    for (int panel = 1; panel <= panelCount; ++panel)
        setText(panel, "");
}

} // namespace kg
