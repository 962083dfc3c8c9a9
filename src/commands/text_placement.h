#pragma once

namespace kg {

// Where the next annotation goes, in view pixels of the moment of the click.
struct TextPlacement {
    bool AddTextArmed = false; // the Add Text command waits for a click on the image
    float TextX = 0;           // the text's top-left corner: click X + 2 ...
    float TextY = 0;           // ... and click Y - 6
};

} // namespace kg
