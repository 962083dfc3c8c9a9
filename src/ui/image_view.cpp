#include "ui/image_view.h"

#include "commands/calibration.h"
#include "view/calibration_line.h"
#include "view/proposal_overlay.h"
#include "view/view_renderer.h"
#include "view/zoom.h"

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace kg {

namespace {

constexpr int crosshairStyle = 2;
constexpr int redCrossStyle = 99;

QCursor makeRedCross()
{
    constexpr int size = 32;
    constexpr int centre = size / 2 - 1;
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(QPen(Qt::red, 1));
    painter.drawLine(centre, 0, centre, size - 2);
    painter.drawLine(0, centre, size - 2, centre);
    painter.end();
    return QCursor(pixmap, centre, centre);
}

std::optional<MouseButton> buttonOf(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return MouseButton::Left;
    case Qt::RightButton:
        return MouseButton::Right;
    case Qt::MiddleButton:
        return MouseButton::Middle;
    default:
        return std::nullopt;
    }
}

Modifiers modifiersOf(Qt::KeyboardModifiers modifiers)
{
    return {modifiers.testFlag(Qt::ShiftModifier), modifiers.testFlag(Qt::ControlModifier),
            modifiers.testFlag(Qt::AltModifier)};
}

// The equals/plus and minus keys of the main keyboard; the keypad's are other keys.
bool isZoomInKey(const QKeyEvent& event)
{
    return (event.key() == Qt::Key_Equal || event.key() == Qt::Key_Plus) &&
           !event.modifiers().testFlag(Qt::KeypadModifier);
}

bool isZoomOutKey(const QKeyEvent& event)
{
    return event.key() == Qt::Key_Minus && !event.modifiers().testFlag(Qt::KeypadModifier);
}

// Eighths of a degree per notch of a common wheel, as Qt gives them.
constexpr int wheelNotch = 120;

const QKeySequence& saveKeys()
{
    static const QKeySequence keys(Qt::CTRL | Qt::Key_S);
    return keys;
}

} // namespace

class ImageView::PicMain : public QWidget {
public:
    explicit PicMain(ImageView& view) : QWidget(&view), m_view(view)
    {
        setObjectName(QStringLiteral("picMain"));
        setFocusPolicy(Qt::StrongFocus);
        // Every pixel of the paint area is written, so Qt need not clear it first.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        m_view.paintPicture(painter, event->rect());
    }
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::NativeGesture) {
            m_view.pinchOnPicture(static_cast<const QNativeGestureEvent&>(*event));
            return true;
        }
        return QWidget::event(event);
    }
    void mousePressEvent(QMouseEvent* event) override { m_view.pressOnPicture(event); }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        m_view.pointerMoved(event->position());
        if (event->buttons().testFlag(Qt::LeftButton))
            emit m_view.leftDragged(PointF{event->position().x(), event->position().y()});
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton)
            emit m_view.leftReleased();
    }
    void wheelEvent(QWheelEvent* event) override { m_view.wheelOnPicture(*event); }
    // A left double click takes the place of its second press and finishes; another
    // button's second press is an ordinary one, so two quick right clicks switch twice.
    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton)
            emit m_view.doubleClicked();
        else
            m_view.pressOnPicture(event);
    }

private:
    ImageView& m_view;
};

ImageView::ImageView(Document& doc, QWidget* parent) : QWidget(parent), m_doc(doc), m_redCross(makeRedCross())
{
    setObjectName(QStringLiteral("picHolding"));
    m_picMain = new PicMain(*this);
    m_picMain->hide();
    m_hScroll = new QScrollBar(Qt::Horizontal, this);
    m_hScroll->setObjectName(QStringLiteral("HScroll1"));
    m_hScroll->hide();
    m_vScroll = new QScrollBar(Qt::Vertical, this);
    m_vScroll->setObjectName(QStringLiteral("VScroll1"));
    m_vScroll->hide();
    m_camoflage = new QWidget(this);
    m_camoflage->setObjectName(QStringLiteral("picCamoflage"));
    m_camoflage->setAutoFillBackground(true);
    m_camoflage->hide();

    connect(m_hScroll, &QScrollBar::valueChanged, this, [this](int value) {
        m_doc.view.ViewLeft = -value;
        m_picMain->move(m_doc.view.ViewLeft, m_doc.view.ViewTop);
    });
    connect(m_vScroll, &QScrollBar::valueChanged, this, [this](int value) {
        m_doc.view.ViewTop = -value;
        m_picMain->move(m_doc.view.ViewLeft, m_doc.view.ViewTop);
    });
    // Qt cannot ask whether a key is down, so the S and A keys are followed wherever they go.
    qApp->installEventFilter(this);
    setPointer(ViewPointer::CursorStyle);
}

void ImageView::autoScrollView(PointF click)
{
    const ScrollValues values = kg::autoScrollView(click, viewArea(), pictureSize(),
                                                   {m_doc.view.ViewLeft, m_doc.view.ViewTop}, m_layout);
    m_hScroll->setValue(values.h);
    m_vScroll->setValue(values.v);
}

void ImageView::setPointer(ViewPointer pointer)
{
    switch (pointer) {
    case ViewPointer::CursorStyle:
        if (m_doc.prefs.CursorStyle == crosshairStyle)
            m_picMain->setCursor(Qt::CrossCursor);
        else if (m_doc.prefs.CursorStyle == redCrossStyle)
            m_picMain->setCursor(m_redCross);
        else
            m_picMain->setCursor(Qt::ArrowCursor);
        break;
    case ViewPointer::Hourglass:
        m_picMain->setCursor(Qt::WaitCursor);
        break;
    case ViewPointer::IBeam:
        m_picMain->setCursor(Qt::IBeamCursor);
        break;
    }
}

void ImageView::setPictureShown(bool shown)
{
    if (shown)
        m_camoflage->show();
    m_picMain->setVisible(shown);
}

void ImageView::pictureChanged()
{
    layOut();
    m_picMain->update();
}

void ImageView::showOpsFrom(std::size_t first)
{
    for (std::size_t i = first; i < m_doc.canvas.size(); ++i)
        m_picMain->update(m_doc.canvas.bounds(i).toAlignedRect());
}

void ImageView::showCalibrationLine(std::optional<ImagePoint> firstEnd)
{
    updateCalibrationLine();
    m_calibrationFrom = firstEnd;
    if (firstEnd)
        m_pointer = QPointF(firstEnd->x, firstEnd->y) * m_doc.view.ZoomFactor;
    // Moves are followed only while there is a line to draw to the pointer.
    m_picMain->setMouseTracking(firstEnd.has_value());
    updateCalibrationLine();
}

void ImageView::proposalsChanged()
{
    m_picMain->update();
}

void ImageView::pointerMoved(QPointF position)
{
    if (!m_calibrationFrom)
        return;
    updateCalibrationLine();
    m_pointer = position;
    updateCalibrationLine();
}

std::optional<CalibrationLine> ImageView::calibrationLine() const
{
    if (!m_calibrationFrom)
        return std::nullopt;
    const double zoom = m_doc.view.ZoomFactor;
    const ImagePoint pointer = toImagePixels({m_pointer.x(), m_pointer.y()}, zoom);
    return CalibrationLine{QPointF(m_calibrationFrom->x, m_calibrationFrom->y) * zoom, m_pointer,
                           calibrationLineLength(*m_calibrationFrom, pointer)};
}

void ImageView::updateCalibrationLine()
{
    if (const std::optional<CalibrationLine> line = calibrationLine())
        m_picMain->update(calibrationLineArea(*line, m_picMain->fontMetrics()));
}

void ImageView::highlightChromosome(int number)
{
    const double zoom = m_doc.view.ZoomFactor;
    m_picMain->update(highlightArea(m_highlight, zoom).toAlignedRect());
    m_highlight = chromosomeHighlight(m_doc.set, number);
    const QRectF area = highlightArea(m_highlight, zoom);
    if (area.isEmpty())
        return;
    const int visibleWidth = width() - (m_vScroll->isVisible() ? m_vScroll->width() : 0);
    const int visibleHeight = height() - (m_hScroll->isVisible() ? m_hScroll->height() : 0);
    // The scroll bars keep the values in their range and move picMain after them.
    m_hScroll->setValue(static_cast<int>(std::lround(area.center().x() - visibleWidth / 2.0)));
    m_vScroll->setValue(static_cast<int>(std::lround(area.center().y() - visibleHeight / 2.0)));
    m_picMain->update(area.toAlignedRect());
}

void ImageView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layOut();
}

ViewArea ImageView::viewArea() const
{
    // The status bar lies outside this widget, below it.
    return {width(), height(), 0, m_vScroll->sizeHint().width(), m_hScroll->sizeHint().height()};
}

QSize ImageView::pictureSize() const
{
    if (m_doc.view.Bitmap.isNull())
        return {0, 0};
    return {static_cast<int>(zoomedExtent(m_doc.view.Bitmap.width(), m_doc.view.ZoomFactor)),
            static_cast<int>(zoomedExtent(m_doc.view.Bitmap.height(), m_doc.view.ZoomFactor))};
}

void ImageView::layOut()
{
    const QSize picture = pictureSize();
    m_layout = formResize(viewArea(), picture, {m_doc.view.ViewLeft, m_doc.view.ViewTop},
                          m_doc.project.ImageOpen, m_vScroll->height());
    const auto place = [](QScrollBar& bar, const ScrollBarLayout& layout) {
        // The view follows the values below itself; a change signal here would move it halfway.
        const QSignalBlocker blocker(bar);
        bar.setGeometry(layout.geometry);
        bar.setRange(0, std::max(0, layout.max));
        bar.setSingleStep(layout.smallChange);
        bar.setPageStep(layout.pageStep);
        bar.setValue(layout.value);
        bar.setVisible(layout.visible);
    };
    place(*m_hScroll, m_layout.HScroll1);
    place(*m_vScroll, m_layout.VScroll1);
    m_doc.view.HScrollOn = m_layout.HScrollOn;
    m_doc.view.VScrollOn = m_layout.VScrollOn;
    m_doc.view.ViewLeft = -m_layout.HScroll1.value;
    m_doc.view.ViewTop = -m_layout.VScroll1.value;
    m_picMain->setGeometry(m_doc.view.ViewLeft, m_doc.view.ViewTop, picture.width(), picture.height());
    m_camoflage->setGeometry(m_layout.picCamoflage);
    m_camoflage->raise();
    m_hScroll->raise();
    m_vScroll->raise();
}

void ImageView::paintPicture(QPainter& painter, const QRect& area)
{
    if (area.isEmpty())
        return;
    // Drawn in device pixels on a high-density screen of a whole ratio, so each image
    // pixel is an exact block and lines and texts are sharp; a fractional ratio is left
    // to Qt's scaling.
    const qreal ratio = m_picMain->devicePixelRatioF();
    const int scale =
        std::abs(ratio - std::round(ratio)) < 0.01 ? std::max(1, static_cast<int>(std::round(ratio))) : 1;
    const QSize size = area.size() * scale;
    if (m_paintBuffer.width() < size.width() || m_paintBuffer.height() < size.height())
        m_paintBuffer = QImage(size.expandedTo(m_paintBuffer.size()), QImage::Format_RGB32);
    // A window onto the buffer, so painting a smaller area allocates nothing.
    QImage target(m_paintBuffer.bits(), size.width(), size.height(), m_paintBuffer.bytesPerLine(),
                  QImage::Format_RGB32);
    renderView(target, area.topLeft() * scale, m_doc.view.Bitmap, m_doc.view.Lookup, m_doc.view.ZoomFactor,
               m_doc.canvas, scale);
    target.setDevicePixelRatio(scale);
    painter.drawImage(area.topLeft(), target);
    for (const Proposal& proposal : m_doc.proposals.shown)
        paintProposalOverlay(painter, {proposal.axis, proposal.centromere, proposal.width},
                             m_doc.view.ZoomFactor);
    if (const std::optional<CalibrationLine> line = calibrationLine())
        paintCalibrationLine(painter, *line);
    paintChromosomeHighlight(painter, m_highlight, m_doc.view.ZoomFactor);
}

void ImageView::pressOnPicture(QMouseEvent* event)
{
    const std::optional<MouseButton> button = buttonOf(event->button());
    if (!button)
        return;
    // The click takes Ctrl+S for itself.
    m_saveHeld = false;
    const QPointF at = event->position();
    emit mousePressed(*button, modifiersOf(event->modifiers()), m_keys, PointF{at.x(), at.y()});
}

bool ImageView::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress: {
        auto& key = static_cast<QKeyEvent&>(*event);
        trackKey(key.key(), true);
        if (watched == m_picMain && holdsShortcut(key)) {
            // Taken from the shortcut, so the key press reaches picMain and a click may follow.
            if (event->type() == QEvent::ShortcutOverride) {
                key.accept();
                return true;
            }
            // A held key repeats its press; a click in between has taken it for good.
            if (!key.isAutoRepeat())
                m_saveHeld = true;
        }
        if (watched == m_picMain && event->type() == QEvent::KeyPress)
            keyPressedOnPicture(key);
        break;
    }
    case QEvent::KeyRelease: {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (!key.isAutoRepeat())
            trackKey(key.key(), false);
        if (watched == m_picMain || watched == m_hScroll || watched == m_vScroll)
            return keyReleasedOnView(key, watched == m_picMain);
        break;
    }
    case QEvent::ApplicationStateChange:
        // Keys released while another program had the keyboard are never seen.
        if (QGuiApplication::applicationState() != Qt::ApplicationActive) {
            m_keys = {};
            m_saveHeld = false;
        }
        break;
    default:
        break;
    }
    return false;
}

void ImageView::trackKey(int key, bool down)
{
    if (key == Qt::Key_S)
        m_keys.s = down;
    else if (key == Qt::Key_A)
        m_keys.a = down;
}

bool ImageView::keyReleasedOnView(const QKeyEvent& event, bool onPicMain)
{
    // Holding a key repeats its release on some platforms; one press is one step.
    const bool repeat = event.isAutoRepeat();
    const bool zoomKey = isZoomInKey(event) || isZoomOutKey(event);
    if (zoomKey && !repeat && m_doc.project.ImageOpen) {
        if (isZoomInKey(event))
            emit zoomInRequested();
        else
            emit zoomOutRequested();
    }
    if (!onPicMain)
        return zoomKey;
    if (event.key() == Qt::Key_Backspace && !repeat)
        emit undoRequested();
    if (event.key() == Qt::Key_S && !repeat && m_saveHeld) {
        m_saveHeld = false;
        emit heldShortcutReleased(saveKeys());
    }
    if (!m_keys.a)
        setPointer(ViewPointer::CursorStyle);
    return true;
}

void ImageView::keyPressedOnPicture(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers held =
        event.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (held == Qt::ControlModifier && m_keys.a)
        setPointer(ViewPointer::IBeam);
    if (held == Qt::NoModifier && (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter))
        emit acceptRequested();
    if (held == Qt::NoModifier && event.key() == Qt::Key_Escape)
        emit rejectRequested();
}

bool ImageView::holdsShortcut(const QKeyEvent& event) const
{
    const Qt::KeyboardModifiers held =
        event.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    return event.key() == Qt::Key_S && held == Qt::ControlModifier;
}

void ImageView::wheelOnPicture(QWheelEvent& event)
{
    event.accept();
    if (!m_doc.project.ImageOpen)
        return;
    const QPoint turn = event.angleDelta();
    if (event.modifiers().testFlag(Qt::ControlModifier)) {
        // One step however far one event turns, so that the point to keep is where the pointer is.
        m_zoomTurn += turn.y() != 0 ? turn.y() : turn.x();
        if (std::abs(m_zoomTurn) < wheelNotch)
            return;
        const int step = m_zoomTurn > 0 ? 1 : -1;
        m_zoomTurn = 0;
        const QPointF at = event.position();
        emit zoomAboutRequested(step, PointF{at.x(), at.y()});
        return;
    }
    // Shift turns the wheel sideways; a platform that did so already gives it across.
    const bool sideways = event.modifiers().testFlag(Qt::ShiftModifier) && turn.x() == 0;
    m_wheelTurn += sideways ? QPoint(turn.y(), 0) : turn;
    const int across = m_wheelTurn.x() / wheelNotch;
    const int down = m_wheelTurn.y() / wheelNotch;
    m_wheelTurn -= QPoint(across * wheelNotch, down * wheelNotch);
    // Turning the wheel away from the user shows more of the picture's top, or its left.
    if (across != 0)
        m_hScroll->setValue(m_hScroll->value() - across * m_hScroll->singleStep());
    if (down != 0)
        m_vScroll->setValue(m_vScroll->value() - down * m_vScroll->singleStep());
}

void ImageView::pinchOnPicture(const QNativeGestureEvent& event)
{
    switch (event.gestureType()) {
    case Qt::BeginNativeGesture:
    case Qt::EndNativeGesture:
        m_pinchScale = 1;
        return;
    case Qt::ZoomNativeGesture:
        break;
    default:
        return;
    }
    if (!m_doc.project.ImageOpen)
        return;
    // A step once the fingers have spread or closed by the ratio of the next zoom to this one,
    // so that the picture follows them.
    m_pinchScale *= 1.0 + event.value();
    const int level = m_doc.view.ZoomLevel;
    const double here = zoomFactorOf(level);
    const double in = zoomFactorOf(zoomedIn(level)) / here;
    const double out = zoomFactorOf(zoomedOut(level)) / here;
    int step = 0;
    if (in > 1 && m_pinchScale >= in) {
        step = 1;
        m_pinchScale /= in;
    } else if (out < 1 && m_pinchScale <= out) {
        step = -1;
        m_pinchScale /= out;
    }
    // At either end of the ladder a pinch further on must not have to be undone first.
    m_pinchScale = std::clamp(m_pinchScale, std::min(out, 1.0), std::max(in, 1.0));
    if (step != 0) {
        const QPointF at = event.position();
        emit zoomAboutRequested(step, PointF{at.x(), at.y()});
    }
}

} // namespace kg
