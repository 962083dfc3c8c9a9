#pragma once

namespace kg {

// The window's placement in twips, as the settings store keeps it.
struct WindowPlacement {
    bool maximized = false;
    int screenWidth = 0;
    int width = 0;
    int height = 0;
    int top = 0;
    int left = 0;
};

// How the window opens: maximized, at the default size and place, or where it was.
struct StartPlacement {
    enum class Kind { Maximized, Default, Stored };
    Kind kind = Kind::Default;
    WindowPlacement stored;
};

} // namespace kg
