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

// A tool window's place in pixels of the screen: the top-left corner of its frame and the
// size inside the frame, as the window system moves and sizes it.
struct ToolWindowRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const ToolWindowRect&) const = default;
};

// A dock window's place: on a side of the main window with its size there, or floating
// where `rect` says.
struct DockPlacement {
    enum class Side { Left, Right, Top, Bottom, Floating };
    Side side = Side::Right;
    ToolWindowRect rect;
    bool operator==(const DockPlacement&) const = default;
};

// How the window opens: maximized, at the default size and place, or where it was.
struct StartPlacement {
    enum class Kind { Maximized, Default, Stored };
    Kind kind = Kind::Default;
    WindowPlacement stored;
};

} // namespace kg
