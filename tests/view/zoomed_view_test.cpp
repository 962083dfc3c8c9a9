#include "model/palette.h"
#include "view/redraw_image.h"
#include "view/view_renderer.h"
#include "view/zoom.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace kg {
namespace {

constexpr int bitmapWidth = 640;
constexpr int bitmapHeight = 480;
const QSize shownArea(300, 200);

QImage gradientBitmap()
{
    QImage bitmap(bitmapWidth, bitmapHeight, QImage::Format_Indexed8);
    QList<QRgb> palette;
    for (int i = 0; i < 256; ++i)
        palette << qRgb(i, 255 - i, (i * 7) % 256);
    bitmap.setColorTable(palette);
    for (int y = 0; y < bitmapHeight; ++y)
        for (int x = 0; x < bitmapWidth; ++x)
            bitmap.setPixel(x, y, static_cast<uint>((x + 3 * y) % 256));
    return bitmap;
}

// Positions from a generator of our own, so the scene is the same with every library.
class Positions {
public:
    float next(float low, float high)
    {
        m_state = m_state * 6364136223846793005ULL + 1442695040888963407ULL;
        const double unit = static_cast<double>(m_state >> 11) / static_cast<double>(1ULL << 53);
        return low + static_cast<float>(unit) * (high - low);
    }

private:
    std::uint64_t m_state = 12345;
};

Mark markAt(int chromosome, int code, float x, float y, std::int32_t color = markColors::euchromatin,
            bool noLine = false)
{
    Mark mark;
    mark.Chromosome = static_cast<std::int16_t>(chromosome);
    mark.Code = static_cast<std::int16_t>(code);
    mark.Color = color;
    mark.NoLine = noLine;
    mark.X = x;
    mark.Y = y;
    return mark;
}

// Chromosomes of every kind of mark, on the picture's edges and corners, on the lines of the
// view's tiles at odd zooms (256 view pixels: 85.33 image pixels at 3:1, 768 at 1:3) and
// a little beyond the picture, each chromosome a short walk.
void traceScene(MeasuringSet& set)
{
    const std::vector<std::pair<float, float>> starts = {
        {0, 0},           {639.75f, 479.5f}, {85.33f, 42.67f},   {256, 51.2f}, {-0.25f, 10},
        {320.5f, 479.9f}, {639.9f, 0.1f},    {170.67f, 341.33f}, {51.2f, 256}, {400, 300}};
    Positions random;
    int chromosome = 0;
    for (const auto& [x0, y0] : starts) {
        ++chromosome;
        float x = x0;
        float y = y0;
        set.appendMark(markAt(chromosome, codes::chromosomeStart, x, y));
        for (int i = 1; i <= 24; ++i) {
            x += random.next(-9, 9);
            y += random.next(-9, 9);
            const int code = i == 8    ? codes::centromere
                             : i == 5  ? codes::skippedSegment
                             : i == 12 ? codes::heterochromatinBegins
                             : i == 18 ? codes::euchromatinBegins
                             : i == 20 ? 2
                                       : 0;
            const std::int32_t color =
                i >= 12 && i < 18 ? markColors::heterochromatin : markColors::euchromatin;
            set.appendMark(markAt(chromosome, code, x, y, color, i == 21));
        }
    }
    set.appendMark(markAt(0, codes::chromosomeStart, 300, 200)); // deleted: never drawn
    set.ChromosomeNumber = chromosome + 1;
}

// FNV-1a over the pixels, row by row.
std::uint64_t pixelHash(const QImage& image)
{
    std::uint64_t hash = 14695981039346656037ULL;
    for (int y = 0; y < image.height(); ++y) {
        const uchar* row = image.constScanLine(y);
        for (int i = 0; i < image.width() * 4; ++i)
            hash = (hash ^ row[i]) * 1099511628211ULL;
    }
    return hash;
}

class ZoomedView : public ::testing::Test {
protected:
    ZoomedView()
    {
        view.Bitmap = gradientBitmap();
        view.Lookup = DisplayLookup(view.Bitmap, {0, 255});
        prefs.HetColor = 0x00123456;
        traceScene(set);
    }

    void zoomTo(int level)
    {
        view.ZoomLevel = level;
        redrawImage(view, canvas, set, prefs, view.ZoomLevel, view.ZoomLevel);
    }

    // The shown area at the picture's top-left corner, its bottom-right one and an odd
    // place between, on screens of one and of two device pixels per view pixel.
    std::vector<std::uint64_t> shownHashes()
    {
        const int width = static_cast<int>(zoomedExtent(bitmapWidth, view.ZoomFactor));
        const int height = static_cast<int>(zoomedExtent(bitmapHeight, view.ZoomFactor));
        const std::array<QPoint, 3> origins = {
            QPoint(0, 0), QPoint(std::max(0, width - shownArea.width() + 7), std::max(0, height - 193)),
            QPoint(width / 2 + 37, height / 3 + 11)};
        std::vector<std::uint64_t> hashes;
        for (const int deviceScale : {1, 2}) {
            for (const QPoint& origin : origins) {
                QImage target(shownArea * deviceScale, QImage::Format_RGB32);
                renderView(target, origin * deviceScale, view.Bitmap, view.Lookup, view.ZoomFactor, canvas,
                           deviceScale);
                hashes.push_back(pixelHash(target));
            }
        }
        return hashes;
    }

    ViewState view;
    Canvas canvas;
    MeasuringSet set;
    Preferences prefs;
};

struct ShownAtZoom {
    int level;
    std::vector<std::uint64_t> hashes;
};

// What the view showed of the scene at each zoom when its drawing was kept in view pixels
// and placed anew at every zoom; the picture must not change by a pixel.
const std::vector<ShownAtZoom>& shownBefore()
{
    static const std::vector<ShownAtZoom> shown = {
        {-6,
         {0x2A34F2ECFDBB47C4ULL, 0x2A34F2ECFDBB47C4ULL, 0xD5560939B75C0FCAULL, 0x2F0E2D1BCC6F963BULL,
          0x2F0E2D1BCC6F963BULL, 0xB38A9F7FB3D97C49ULL}},
        {-5,
         {0xC333099F72A22157ULL, 0xC333099F72A22157ULL, 0x0DD287EFFA9B7C3CULL, 0x86CBACF2865D04B6ULL,
          0x86CBACF2865D04B6ULL, 0x8D15A7A529834E81ULL}},
        {-4,
         {0xB14ACF5E2666B5C6ULL, 0xB14ACF5E2666B5C6ULL, 0xD91DFB6657C7BC76ULL, 0xA0E2A178E9F18837ULL,
          0xA0E2A178E9F18837ULL, 0xB248FEBC5096BE60ULL}},
        {-3,
         {0x0520DDD4B777FCC1ULL, 0x0520DDD4B777FCC1ULL, 0x6FF85207F5879DEAULL, 0x6E3EB8D437406BBAULL,
          0x6E3EB8D437406BBAULL, 0x07897A287BC0E054ULL}},
        {-2,
         {0xA48DE15A0AB85AE9ULL, 0x52D4FA130EBC51C0ULL, 0xAA315C2CC1F99AC7ULL, 0x438F7DCB27AAB74DULL,
          0xB64990B20330092BULL, 0x14F93DAB5E7B171CULL}},
        {1,
         {0xE5DC9321604A2710ULL, 0x6ABFC86CD006D27FULL, 0x2D9ABB7B1C59FB86ULL, 0x4E78FE28E17107E3ULL,
          0x6ACDC5A6E9F7B773ULL, 0x41D4EDEF8B182466ULL}},
        {2,
         {0xE71F99EEEF1D039DULL, 0x3591E78DC0D29385ULL, 0xF5186E2606073AA5ULL, 0xA2201A56B1866748ULL,
          0xDD1348984D9EE028ULL, 0x73712244545C9945ULL}},
        {3,
         {0x54A414EF54B2521CULL, 0x506AE3055C3B40E4ULL, 0x8B93B219DB02DDB5ULL, 0x49EE32D9272806AAULL,
          0x0BD34E452342BFE3ULL, 0x6F8B607D7E986625ULL}},
        {4,
         {0x3188F7D037FAD91DULL, 0x701DFC9FE5DAAFD1ULL, 0x21AE87C869108D09ULL, 0x99C8494B5ACA2AE3ULL,
          0x572BAF26E92EDA74ULL, 0x9B83EA018EB72A15ULL}},
        {5,
         {0x1690927C92E3877FULL, 0x31CC5E535DE7BA22ULL, 0x6FCC706B8DF953C5ULL, 0x950A021E22245711ULL,
          0x0D2CE832500FF4A6ULL, 0x3A3D4E48355E1945ULL}},
        {6,
         {0xBDACCBEF411A90E6ULL, 0xA29EB1D6617420E0ULL, 0x1BC9B2774B4E6EF1ULL, 0x3693B64BF12A0B75ULL,
          0x51971B6DB617F121ULL, 0x7B112E912BF584B5ULL}},
    };
    return shown;
}

const std::vector<std::uint64_t>& hashesBefore(int level)
{
    // -1 and 1 are both 1:1.
    const int shownLevel = level == -1 ? 1 : level;
    return std::find_if(shownBefore().begin(), shownBefore().end(),
                        [shownLevel](const ShownAtZoom& shown) { return shown.level == shownLevel; })
        ->hashes;
}

TEST_F(ZoomedView, EveryZoomShowsWhatTheViewShowedWhenItPlacedItsDrawingAnewAtEachZoom)
{
    // Up the ladder and back down, each step on the same canvas, then each zoom on a fresh one.
    std::vector<int> ladder;
    for (int level = -highestZoomLevel; level <= highestZoomLevel; level = zoomedIn(level)) {
        ladder.push_back(level);
        if (level == highestZoomLevel)
            break;
    }
    std::vector<int> steps = ladder;
    steps.insert(steps.end(), ladder.rbegin(), ladder.rend());
    for (const int level : steps) {
        zoomTo(level);
        EXPECT_EQ(shownHashes(), hashesBefore(level)) << "zoom level " << level;
    }
    for (const int level : {1, 3, -3, 5, -5}) {
        canvas = Canvas();
        zoomTo(level);
        EXPECT_EQ(shownHashes(), hashesBefore(level)) << "fresh, zoom level " << level;
    }
}

struct ChangeCase {
    const char* name;
    std::function<void(MeasuringSet&, ViewState&, Preferences&, Canvas&)> change;
    friend void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.name; }
};

class ZoomAfterAChange : public ZoomedView, public ::testing::WithParamInterface<ChangeCase> {};

// A zoom after a change draws what a canvas that never saw the zoom before draws, for
// every change the marks' drawing depends on, and for none.
TEST_P(ZoomAfterAChange, DrawsWhatAFreshCanvasDraws)
{
    zoomTo(2);
    GetParam().change(set, view, prefs, canvas);
    ViewState freshView = view;
    freshView.Replayed = {};
    Canvas fresh;
    int level = 3;
    MeasuringSet freshSet = set;
    redrawImage(freshView, fresh, freshSet, prefs, level, level);

    zoomTo(3);
    EXPECT_EQ(canvas.ops(), fresh.ops());
    EXPECT_EQ(view.LastMarkX, freshView.LastMarkX);
    EXPECT_EQ(view.LastMarkY, freshView.LastMarkY);
    EXPECT_EQ(canvas.showsBitmap(), fresh.showsBitmap());
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ZoomAfterAChange,
    ::testing::Values(ChangeCase{"nothing", [](MeasuringSet&, ViewState&, Preferences&, Canvas&) {}},
                      ChangeCase{"a mark more", [](MeasuringSet& s, ViewState&, Preferences&,
                                                   Canvas&) { s.appendMark(markAt(3, 0, 50, 60)); }},
                      ChangeCase{"a mark moved", [](MeasuringSet& s, ViewState&, Preferences&,
                                                    Canvas&) { s.Marks[40].X += 0.5f; }},
                      ChangeCase{"a chromosome deleted",
                                 [](MeasuringSet& s, ViewState&, Preferences&, Canvas&) {
                                     for (Mark& mark : s.Marks)
                                         if (mark.Chromosome == 2)
                                             mark.Chromosome = 0;
                                 }},
                      ChangeCase{"euchromatin colour", [](MeasuringSet&, ViewState&, Preferences& p,
                                                          Canvas&) { p.EuColor = 0x00445566; }},
                      ChangeCase{"heterochromatin colour", [](MeasuringSet&, ViewState&, Preferences& p,
                                                              Canvas&) { p.HetColor = 0x00665544; }},
                      ChangeCase{"old tracing hidden",
                                 [](MeasuringSet& s, ViewState& v, Preferences&, Canvas&) {
                                     v.HideOldTracing = true;
                                     s.ChromosomeNumber = 4;
                                 }},
                      ChangeCase{"another chromosome traced while old tracing is hidden",
                                 [](MeasuringSet& s, ViewState& v, Preferences& p, Canvas& c) {
                                     v.HideOldTracing = true;
                                     int level = 2;
                                     redrawImage(v, c, s, p, level, level);
                                     s.ChromosomeNumber = 5;
                                 }},
                      ChangeCase{"the tracing copy", [](MeasuringSet&, ViewState& v, Preferences&,
                                                        Canvas&) { v.TracingOnly = true; }},
                      ChangeCase{"tracing drew since the repaint",
                                 [](MeasuringSet&, ViewState&, Preferences&, Canvas& c) {
                                     c.line({1, 2}, {30, 40}, colors::red, LineStyle::Solid);
                                     c.circle({30, 40}, 1, colors::red);
                                 }},
                      ChangeCase{"the canvas emptied elsewhere",
                                 [](MeasuringSet&, ViewState&, Preferences&, Canvas& c) { c.clear(true); }},
                      ChangeCase{"the pen moved before a first line without its start",
                                 [](MeasuringSet& s, ViewState& v, Preferences& p, Canvas& c) {
                                     s.Marks.resize(1);
                                     s.appendMark(markAt(1, 0, 70, 80));
                                     int level = 2;
                                     redrawImage(v, c, s, p, level, level);
                                     v.LastMarkX = 5;
                                     v.LastMarkY = 6;
                                 }}),
    [](const auto& info) {
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

} // namespace
} // namespace kg
