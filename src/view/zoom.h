#pragma once

#include <cstdint>
#include <string>

namespace kg {

// Zoom levels run -6..-2, -1, 1..6: n >= 1 magnifies n:1, -n reduces 1:n; 1 and -1 are both 1:1.
constexpr int highestZoomLevel = 6;

// View pixels per image pixel.
float zoomFactorOf(int level);

// The level one step up or down the ladder 1:6 ... 1:1, 2:1 ... 6:1; the same level at either end.
int zoomedIn(int level);
int zoomedOut(int level);

// The zoom text of the status bar, "(1:3)" or "(4:1)"; level 0 keeps `current`.
std::string zoomCaption(int level, const std::string& current);

// A zoom factor as a ratio of whole numbers, so that pixel arithmetic stays exact at 1:3.
struct ZoomScale {
    int up = 1;   // view pixels ...
    int down = 1; // ... per this many image pixels
};
ZoomScale scaleOf(float zoomFactor);

// The longest picture side the view can lay out, in view pixels: the largest widget.
constexpr std::int64_t maxPictureExtent = 16777215;

// The length in view pixels of `length` image pixels, counting a partly covered pixel whole.
std::int64_t zoomedExtent(int length, float zoomFactor);

} // namespace kg
