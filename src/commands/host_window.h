#pragma once

#include "commands/display_levels_host.h"
#include "commands/karyogram_host.h"
#include "commands/karyotype_host.h"
#include "commands/measurements_host.h"
#include "commands/window_placement.h"
#include "idiogram/idiogram_host.h"
#include "model/image_pixels.h"
#include "platform/surface.h"
#include "view/scroll_layout.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kg {

// How far work in the background has come; false asks it to stop.
using BackgroundProgress = std::function<bool(int done, int count)>;

enum class ViewPointer {
    CursorStyle, // the user's pointer: crosshair (2), the program's red cross (99), else the arrow
    Hourglass,
    IBeam, // text placement
};

// What the commands need from the main window that only its widgets can do. The
// picture's content lives in the document; the window shows it.
class HostWindow {
public:
    virtual ~HostWindow() = default;

    // The pointer over picMain.
    virtual void setPointer(ViewPointer pointer) = 0;

    // Shows picMain (with the corner between the scroll bars), or hides it.
    virtual void showPicture(bool shown) = 0;

    // The whole picture was drawn anew, perhaps at another size: lays out the scroll
    // bars for it and shows it.
    virtual void pictureChanged() = 0;

    // The space picMain is laid out in, scroll bars and status bar included.
    virtual ViewArea viewArea() const = 0;

    // Canvas operations from `first` on were added: shows them where they landed.
    virtual void canvasGrew(std::size_t first) = 0;

    // While a calibration waits for its second end: a line from `firstEnd` (image pixels)
    // to the pointer with its length, over picMain only, never on the canvas; nothing
    // takes it away.
    virtual void showCalibrationLine(std::optional<ImagePoint> firstEnd) = 0;

    // The proposals of the document changed: picMain shows them as they now are, over the
    // picture only, never on the canvas.
    virtual void proposalsChanged() = 0;

    // Runs `work` away from the window's thread and returns when it is done, the window
    // painting meanwhile but taking no input. Past half a second a progress dialog with
    // `label` shows, whose Cancel makes the progress return false. A failure of the work
    // is thrown here.
    virtual void runInBackground(const std::string& label,
                                 const std::function<void(const BackgroundProgress&)>& work) = 0;

    // Scrolls when a click (view pixels on picMain) lands near an edge of the visible area.
    virtual void autoScroll(PointF click) = 0;

    // Pops up the menu `name` at the pointer; returns once the user chose or dismissed.
    virtual void popupMenu(const std::string& name) = 0;

    // Shows frmAddText with its text box focused; its font dialog starts from the default text font.
    virtual void openTextEntry() = 0;

    // The comment editor on the document's comments; `olderFormat` when the project's
    // comments came from a file this program cannot show.
    virtual void openComments(bool olderFormat) = 0;
    virtual void closeComments() = 0;

    // frmSummary with these lines.
    virtual void showSummary(const std::vector<std::string>& lines) = 0;

    // The idiogram window, made when something is first drawn on it; a comparison shows
    // its Add item, the whole-project idiogram does not.
    virtual IdiogramHost& idiograms() = 0;
    virtual void setIdiogramComparison(bool comparison) = 0;

    // The karyotype window, made when it is first asked for.
    virtual KaryotypeHost& karyotype() = 0;

    // The karyogram window, made when it is first asked for.
    virtual KaryogramHost& karyogram() = 0;

    // The measurements table, made when it is first asked for; and the chromosome the user
    // highlighted in it, while it shows.
    virtual MeasurementsHost& measurements() = 0;
    virtual std::optional<int> highlightedChromosome() const = 0;

    // The brightness and contrast window, made when it is first asked for.
    virtual DisplayLevelsHost& displayLevels() = 0;

    // A note in the status bar, over its panels, until the next; "" takes it away.
    virtual void showNote(const std::string& text) = 0;

    // Opens a file in the desktop's application for its kind; false when none opened it.
    virtual bool openInDesktop(const std::string& path) = 0;

    // Closes the main window once leaving was agreed to: nothing more is asked.
    virtual void closeWindow() = 0;

    // The window's placement, and the screen's width, in twips of the screen's logical
    // resolution; and placing the window as start-up decided.
    virtual WindowPlacement windowPlacement() const = 0;
    virtual int screenWidthTwips() const = 0;
    virtual void placeWindow(const StartPlacement& placement) = 0;
};

} // namespace kg
