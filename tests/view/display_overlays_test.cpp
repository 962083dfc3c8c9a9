#include "view/length_labels.h"
#include "view/redraw_image.h"
#include "view/scale_bar.h"

#include <QFontMetricsF>
#include <gtest/gtest.h>

namespace kg {
namespace {

Mark markAt(int chromosome, int code, float x, float y)
{
    Mark mark;
    mark.Chromosome = static_cast<std::int16_t>(chromosome);
    mark.Code = static_cast<std::int16_t>(code);
    mark.Color = markColors::euchromatin;
    mark.X = x;
    mark.Y = y;
    return mark;
}

// A 100 x 80 image with chromosomes 1 (25 pixels, from (10, 20)) and 2 (20 pixels, from
// (60, 30)) finished and 3 begun at (5, 5).
class ViewOverlays : public ::testing::Test {
protected:
    ViewOverlays()
    {
        view.Bitmap = QImage(100, 80, QImage::Format_Indexed8);
        for (const Mark& mark :
             {markAt(1, codes::chromosomeStart, 10, 20), markAt(1, codes::tracedClick, 10, 45),
              markAt(2, codes::chromosomeStart, 60, 30), markAt(2, codes::tracedClick, 80, 30),
              markAt(3, codes::chromosomeStart, 5, 5)})
            set.appendMark(mark);
        set.Chromosomes[1].TotalLength = 25;
        set.Chromosomes[2].TotalLength = 20;
        set.ChromosomeNumber = 3;
        set.ChromosomeCount = 3;
    }

    // 10 image pixels to the micrometre.
    void calibrate()
    {
        set.Magnification = 100;
        set.ImageResolution = 1000;
    }

    void redraw(int level)
    {
        view.ZoomLevel = level;
        redrawImage(view, canvas, set, prefs, view.ZoomLevel, view.ZoomLevel);
    }

    std::vector<std::size_t> opsOf(CanvasOp::Kind kind) const
    {
        std::vector<std::size_t> found;
        for (std::size_t i = 0; i < canvas.size(); ++i)
            if (canvas.op(i).kind == kind)
                found.push_back(i);
        return found;
    }

    ViewState view;
    Canvas canvas;
    MeasuringSet set;
    Preferences prefs;
};

TEST_F(ViewOverlays, EachFinishedChromosomeIsLabelledInPixelsOrMicrometres)
{
    EXPECT_EQ(lengthLabels(set),
              (std::vector<LengthLabel>{{1, "1: 25.0 px", {10, 20}}, {2, "2: 20.0 px", {60, 30}}}));
    set.Magnification = 100; // no resolution yet: still pixels
    EXPECT_EQ(lengthLabels(set)[0].text, "1: 25.0 px");
    calibrate();
    EXPECT_EQ(lengthLabels(set),
              (std::vector<LengthLabel>{{1, "1: 2.50 \u00b5m", {10, 20}}, {2, "2: 2.00 \u00b5m", {60, 30}}}));

    // Chromosome 2 traced again: its old length is not written beside the new trace.
    set.Remeasuring = true;
    set.ChromosomeNumber = 2;
    set.ChromosomeCount = 2;
    set.Chromosomes[2].TotalLength = 0;
    EXPECT_EQ(lengthLabels(set), (std::vector<LengthLabel>{{1, "1: 2.50 \u00b5m", {10, 20}}}));
}

TEST_F(ViewOverlays, LabelsFollowTheStartsAtEveryZoomAndKeepTheirScreenSize)
{
    redraw(1);
    EXPECT_TRUE(opsOf(CanvasOp::Kind::Text).empty()) << "off unless the user shows them";

    view.Overlays.ShowLengths = true;
    for (const int level : {1, 3, -2}) {
        redraw(level);
        const double zoom = view.ZoomFactor;
        const std::vector<std::size_t> texts = opsOf(CanvasOp::Kind::Text);
        ASSERT_EQ(texts.size(), 2u) << level;
        const CanvasText& first = canvas.textAt(texts[0]);
        EXPECT_EQ(first.text, "1: 25.0 px");
        EXPECT_EQ(first.style.pointSize, 8) << level;
        EXPECT_EQ(first.box, colors::white);
        EXPECT_EQ(first.style.color, colors::black);
        const double height = QFontMetricsF(fontOf(first.style)).height();
        EXPECT_EQ(canvas.op(texts[0]).from, (PointF{10 * zoom + 4, 20 * zoom - 4 - height})) << level;
        EXPECT_EQ(canvas.op(texts[1]).from, (PointF{60 * zoom + 4, 30 * zoom - 4 - height})) << level;
        EXPECT_EQ(canvas.textAt(texts[1]).text, "2: 20.0 px");
    }

    // Only the chromosome being traced shows: no finished start to write beside.
    view.HideOldTracing = true;
    redraw(1);
    EXPECT_TRUE(opsOf(CanvasOp::Kind::Text).empty());
    view.HideOldTracing = false;
    view.TracingOnly = true;
    redraw(1);
    EXPECT_TRUE(opsOf(CanvasOp::Kind::Text).empty()) << "the tracing copy";
}

TEST_F(ViewOverlays, TheScaleBarIsItsImageLengthLongAtEveryZoomInItsCorner)
{
    view.Overlays.ScaleBar = {true, 5, ScaleBarCorner::BottomRight, colors::white};
    redraw(1);
    EXPECT_TRUE(opsOf(CanvasOp::Kind::Box).empty()) << "no magnification nor resolution";
    set.Magnification = 100;
    redraw(1);
    EXPECT_TRUE(opsOf(CanvasOp::Kind::Box).empty()) << "no resolution";

    calibrate();
    EXPECT_EQ(scaleBarImagePixels(5, set), 50.0);
    for (const int level : {1, 2, -3}) {
        redraw(level);
        const double zoom = view.ZoomFactor;
        const std::vector<std::size_t> boxes = opsOf(CanvasOp::Kind::Box);
        ASSERT_EQ(boxes.size(), 2u) << level;
        const CanvasOp backing = canvas.op(boxes[0]);
        const CanvasOp bar = canvas.op(boxes[1]);
        EXPECT_EQ(backing.color, colors::black) << "white on black";
        EXPECT_EQ(bar.color, colors::white);
        EXPECT_DOUBLE_EQ(bar.to.x - bar.from.x, 50 * zoom) << level;
        EXPECT_DOUBLE_EQ(bar.to.x, 100 * zoom - 12) << level;
        EXPECT_DOUBLE_EQ(bar.to.y, 80 * zoom - 12) << level;
        EXPECT_DOUBLE_EQ(bar.to.y - bar.from.y, 4) << level;
        const std::vector<std::size_t> texts = opsOf(CanvasOp::Kind::Text);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(canvas.textAt(texts[0]).text, "5 \u00b5m");
        EXPECT_EQ(canvas.textAt(texts[0]).style.pointSize, 9) << level;
        EXPECT_LT(canvas.op(texts[0]).from.y, bar.from.y) << "above the bar";
    }

    // At 2:1 the bar covers exactly 100 view pixels of its row.
    redraw(2);
    const CanvasOp bar = canvas.op(opsOf(CanvasOp::Kind::Box)[1]);
    QImage picture(200, 160, QImage::Format_RGB32);
    picture.fill(qRgb(128, 128, 128));
    canvas.paint(picture, {0, 0});
    const int row = static_cast<int>(bar.from.y) + 1;
    int white = 0;
    for (int x = 0; x < picture.width(); ++x)
        white += picture.pixel(x, row) == qRgb(255, 255, 255) ? 1 : 0;
    EXPECT_EQ(white, 100);
    EXPECT_EQ(picture.pixel(200 - 12, row), qRgb(0, 0, 0)) << "the backing just beyond the bar's end";
    EXPECT_EQ(picture.pixel(200 - 13, row), qRgb(255, 255, 255));

    view.Overlays.ScaleBar.corner = ScaleBarCorner::TopLeft;
    view.Overlays.ScaleBar.color = rgb(0, 0, 128);
    redraw(1);
    const std::vector<std::size_t> boxes = opsOf(CanvasOp::Kind::Box);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(canvas.op(boxes[0]).color, colors::white) << "dark blue on white";
    EXPECT_EQ(canvas.op(boxes[1]).from.x, 12);
    EXPECT_GT(canvas.op(boxes[1]).from.y, 12) << "below its label";

    view.Overlays.ScaleBar.shown = false;
    redraw(1);
    EXPECT_TRUE(opsOf(CanvasOp::Kind::Box).empty());
}

} // namespace
} // namespace kg
