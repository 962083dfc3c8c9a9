#pragma once

#include "figures/karyogram.h"
#include "figures/karyogram_layout.h"

#include <optional>
#include <string>

namespace kg {

// What the karyogram window lets the user choose; an absent value is measured or chosen for
// the cell.
struct KaryogramChoices {
    std::optional<int> stripWidth; // pixels
    std::optional<int> rowWidth;   // pixels
    bool maskBackground = false;
    std::optional<int> maskThreshold; // grey level as the screen shows the image
};

// The karyogram window as the commands see it.
class KaryogramHost {
public:
    virtual ~KaryogramHost() = default;

    virtual KaryogramChoices choices() const = 0;

    // Whether the window is on the screen: only then does it follow the open project.
    virtual bool isShown() const = 0;
    virtual void showWindow() = 0;

    // The karyogram as made, with the values chosen for it where the user left them open.
    virtual void showKaryogram(const Karyogram& karyogram, const KaryogramLayout& layout, int rowWidth) = 0;
    // Why there is no karyogram, in the user's words.
    virtual void showError(const std::string& text) = 0;
};

} // namespace kg
