#pragma once

#include "canvas.h"
#include "dialogs.h"
#include "measuring_set.h"
#include "preferences.h"
#include "scroll_layout.h"
#include "status_bar.h"
#include "tracing.h"
#include "view_state.h"

#include <QCursor>
#include <QImage>
#include <QWidget>
#include <string>

class QScrollBar;

namespace kg {

enum class ViewPointer {
    CursorStyle, // the user's pointer: crosshair (2), the program's red cross (99), else the arrow
    Hourglass,
    IBeam, // text placement
};

// picHolding: the image view of the main window. It holds picMain, which shows the
// bitmap at the zoom with the tracing and the text over it, the scroll bars HScroll1 and
// VScroll1, and picCamoflage in the corner between them. picMain is as large as the
// zoomed picture but paints only its visible part; nothing of the zoomed size is ever
// allocated.
//
// The window builds its ViewHooks on this: zoomFactor(), repaint() as
// redrawImage(state().ZoomLevel, state().ZoomLevel), autoScroll() as autoScrollView().
// Tracing draws through surface(). Mouse and key input on picMain arrive as the signals
// below, for the engine's traceClick, finishCommand and undoStep.
class ImageView : public QWidget {
    Q_OBJECT
public:
    // All references must outlive the view; `ImageOpen` is the project's flag, only read here.
    ImageView(MeasuringSet& set, const Preferences& prefs, StatusBar& status, Dialogs& dialogs,
              const bool& ImageOpen, QWidget* parent = nullptr);

    ViewState& state() { return m_state; }
    const Canvas& canvas() const { return m_canvas; }
    // Where tracing draws: into the canvas, repainted at once where it lands.
    Surface& surface() { return m_tracingSurface; }
    float zoomFactor() const { return m_state.ZoomFactor; }

    // Puts the bitmap at `path` into the view, shows picMain and repaints at 1:1. Throws
    // like readBitmap() and then leaves the view as it was. The new-project dialog and
    // preparing the next chromosome are the caller's, afterwards.
    void loadImage(const std::string& path);

    // The one repaint, with the hourglass meanwhile; see kg::redrawImage for the levels.
    void redrawImage(int& newLevel, int oldLevel);

    // The zoom commands; the factor dialog goes through Dialogs::zoomFactor.
    void zoomIn();
    void zoomOut();
    void chooseZoomFactor();

    // Scrolls when a click (view pixels on picMain) lands near an edge of the visible area.
    void autoScrollView(PointF click);

    void setPointer(ViewPointer pointer);

    // A new annotation, drawn into the canvas and shown at once; the next repaint
    // replays it from the project with the others.
    void drawText(PointF topLeft, const std::string& text, const TextStyle& style);

    // Hides or shows picMain, as the export does while it draws the copy at 1:1.
    void setPictureShown(bool shown);

signals:
    // A press on picMain, with the S and A keys as they were, whichever widget had the keyboard.
    void mousePressed(kg::MouseButton button, kg::Modifiers modifiers, kg::KeysHeld keys,
                      kg::PointF position);
    void doubleClicked();
    // Backspace released on picMain.
    void undoRequested();
    // "=" / "+" or "-" released on picMain or a scroll bar while an image is open, once per release.
    void zoomInRequested();
    void zoomOutRequested();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class PicMain;

    class TracingSurface : public Surface {
    public:
        explicit TracingSurface(ImageView& view) : m_view(view) {}
        void line(PointF from, PointF to, Color color, LineStyle style) override;
        void circle(PointF centre, double radius, Color color) override;

    private:
        ImageView& m_view;
    };

    ViewArea viewArea() const;
    QSize pictureSize() const;
    void layOut();
    // Updates picMain where the canvas operations from `first` on landed.
    void showOpsFrom(std::size_t first);
    void stepZoom(int (*step)(int));
    void paintPicture(QPainter& painter, const QRect& area);
    void pressOnPicture(QMouseEvent* event);
    void trackKey(int key, bool down);
    bool keyReleasedOnView(const QKeyEvent& event, bool onPicMain);
    void keyPressedOnPicture(const QKeyEvent& event);

    MeasuringSet& m_set;
    const Preferences& m_prefs;
    StatusBar& m_status;
    Dialogs& m_dialogs;
    const bool& m_imageOpen;

    ViewState m_state;
    Canvas m_canvas;
    TracingSurface m_tracingSurface{*this};
    FormLayout m_layout;
    KeysHeld m_keys;
    QImage m_paintBuffer; // as large as the largest area painted at once, never the picture
    QCursor m_redCross;

    PicMain* m_picMain = nullptr;
    QScrollBar* m_hScroll = nullptr;
    QScrollBar* m_vScroll = nullptr;
    QWidget* m_camoflage = nullptr;
};

} // namespace kg
