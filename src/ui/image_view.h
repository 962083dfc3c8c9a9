#pragma once

#include "commands/document.h"
#include "commands/host_window.h"
#include "model/tracing.h"
#include "view/chromosome_highlight.h"
#include "view/scroll_layout.h"

#include <QCursor>
#include <QImage>
#include <QWidget>
#include <optional>
#include <string>

class QKeySequence;
class QNativeGestureEvent;
class QScrollBar;
class QWheelEvent;

namespace kg {

struct CalibrationLine;

// picHolding: the image view of the main window. It holds picMain, which shows the
// bitmap at the zoom with the tracing and the text over it, the scroll bars HScroll1 and
// VScroll1, and picCamoflage in the corner between them. picMain is as large as the
// zoomed picture but paints only its visible part; nothing of the zoomed size is ever
// allocated.
//
// It shows the document's bitmap and display list; the commands change them and tell the
// window, which forwards here. Mouse and key input on picMain arrive as the signals
// below, for the commands the window runs on them. The wheel scrolls the picture here,
// one small step of the scroll bar per notch: down and up, or across with Shift or a
// sideways wheel.
class ImageView : public QWidget {
    Q_OBJECT
public:
    // The document must outlive the view.
    explicit ImageView(Document& doc, QWidget* parent = nullptr);

    // Scrolls when a click (view pixels on picMain) lands near an edge of the visible area.
    void autoScrollView(PointF click);

    void setPointer(ViewPointer pointer);

    // Shows picMain and the corner between the scroll bars, or hides picMain, as the
    // export does while it draws the copy at 1:1.
    void setPictureShown(bool shown);

    // After a repaint: lays out picMain and the scroll bars for the picture's size and
    // paints it anew.
    void pictureChanged();

    // Updates picMain where the canvas operations from `first` on landed.
    void showOpsFrom(std::size_t first);

    // A calibration's line from `firstEnd` (image pixels) to the pointer, which picMain
    // follows while it shows; nothing takes it away.
    void showCalibrationLine(std::optional<ImagePoint> firstEnd);

    // Highlights chromosome `number` over picMain, never on the canvas, and scrolls its
    // middle into the middle of the view; 0 takes the highlight away.
    void highlightChromosome(int number);

    // The space picMain and the scroll bars are laid out in.
    ViewArea viewArea() const;

    // Paints the document's proposals anew over the picture.
    void proposalsChanged();

signals:
    // A press on picMain, with the S and A keys as they were, whichever widget had the keyboard.
    void mousePressed(kg::MouseButton button, kg::Modifiers modifiers, kg::KeysHeld keys,
                      kg::PointF position);
    void doubleClicked();
    // Enter or Esc pressed on picMain, for the proposals shown.
    void acceptRequested();
    // The pointer moving over picMain with the left button down, and the button let go.
    void leftDragged(kg::PointF position);
    void leftReleased();
    void rejectRequested();
    // Backspace released on picMain.
    void undoRequested();
    // "=" / "+" or "-" released on picMain or a scroll bar while an image is open, once per release.
    void zoomInRequested();
    void zoomOutRequested();
    // Ctrl with the wheel, or a pinch on a touchpad, over picMain: one zoom step in (> 0)
    // or out (< 0) about `position` (view pixels on picMain).
    void zoomAboutRequested(int step, kg::PointF position);
    // A menu shortcut that picMain held back because its keys with a click do something
    // else, once they are let go without one: Ctrl+S, which with a click skips a segment.
    void heldShortcutReleased(const QKeySequence& keys);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class PicMain;

    QSize pictureSize() const;
    void layOut();
    void paintPicture(QPainter& painter, const QRect& area);
    void pressOnPicture(QMouseEvent* event);
    void pointerMoved(QPointF position);
    std::optional<CalibrationLine> calibrationLine() const;
    void updateCalibrationLine();
    void trackKey(int key, bool down);
    bool keyReleasedOnView(const QKeyEvent& event, bool onPicMain);
    void keyPressedOnPicture(const QKeyEvent& event);
    bool holdsShortcut(const QKeyEvent& event) const;
    void wheelOnPicture(QWheelEvent& event);
    void pinchOnPicture(const QNativeGestureEvent& event);

    Document& m_doc;
    FormLayout m_layout;
    KeysHeld m_keys;
    QImage m_paintBuffer; // as large as the largest area painted at once, never the picture
    QCursor m_redCross;
    QPoint m_wheelTurn;      // wheel turns not yet a whole notch, without Ctrl
    int m_zoomTurn = 0;      // the same with Ctrl
    double m_pinchScale = 1; // how far the pinch went since its last zoom step
    bool m_saveHeld = false; // Ctrl+S is down on picMain and no click has used it
    std::optional<ImagePoint> m_calibrationFrom;
    QPointF m_pointer; // on picMain, while the calibration line follows it
    ChromosomeHighlight m_highlight;

    PicMain* m_picMain = nullptr;
    QScrollBar* m_hScroll = nullptr;
    QScrollBar* m_vScroll = nullptr;
    QWidget* m_camoflage = nullptr;
};

} // namespace kg
