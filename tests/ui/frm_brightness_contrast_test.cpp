#include "ui/frm_brightness_contrast.h"

#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

namespace kg {
namespace {

ImageLevels grey16Levels()
{
    ImageLevels levels;
    levels.depthMaximum = 65535;
    levels.minimum = 1000;
    levels.maximum = 5000;
    return levels;
}

class FrmBrightnessContrastTest : public ::testing::Test {
protected:
    template <typename T> T& child(const char* name)
    {
        T* widget = form.findChild<T*>(name);
        EXPECT_NE(widget, nullptr) << name;
        return *widget;
    }
    DisplayRange shown()
    {
        EXPECT_EQ(child<QSlider>("sldMinimum").value(), child<QSpinBox>("spnMinimum").value());
        EXPECT_EQ(child<QSlider>("sldMaximum").value(), child<QSpinBox>("spnMaximum").value());
        return {child<QSpinBox>("spnMinimum").value(), child<QSpinBox>("spnMaximum").value()};
    }
    void show()
    {
        form.showWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }

    std::vector<DisplayRange> changes;
    int stretches = 0;
    int resets = 0;
    FrmBrightnessContrast form{{[this](DisplayRange range) { changes.push_back(range); },
                                [this] { ++stretches; }, [this] { ++resets; }},
                               nullptr};
};

TEST_F(FrmBrightnessContrastTest, ShowLevelsSetsEveryControlToTheImagesDepthWithoutCallingBack)
{
    EXPECT_EQ(form.windowTitle(), "Brightness and Contrast");
    EXPECT_FALSE(form.isModal());
    form.showLevels(grey16Levels(), {1200, 4800});
    for (const char* name : {"sldMinimum", "sldMaximum"})
        EXPECT_EQ(child<QSlider>(name).maximum(), 65535) << name;
    for (const char* name : {"spnMinimum", "spnMaximum"})
        EXPECT_EQ(child<QSpinBox>(name).maximum(), 65535) << name;
    EXPECT_EQ(shown(), (DisplayRange{1200, 4800}));
    EXPECT_EQ(child<QLabel>("lblLevels").text(), "Image values 1000 to 5000 of 0 to 65535");

    // The next image is 8-bit: the controls shrink to it, still without calling back.
    form.showLevels(ImageLevels{255, 10, 200, {}}, {0, 255});
    EXPECT_EQ(child<QSpinBox>("spnMaximum").maximum(), 255);
    EXPECT_EQ(child<QSlider>("sldMaximum").maximum(), 255);
    EXPECT_EQ(shown(), (DisplayRange{0, 255}));
    EXPECT_TRUE(changes.empty());
}

TEST_F(FrmBrightnessContrastTest, EachMoveCallsBackOnceAndPushesTheOtherEndWhenTheyCross)
{
    show();
    struct Case {
        const char* control;
        int value;
        DisplayRange expected;
    };
    const Case cases[] = {
        {"spnMinimum", 2000, {2000, 5000}},    {"spnMinimum", 6000, {6000, 6001}},
        {"spnMaximum", 500, {499, 500}},       {"spnMaximum", 65535, {1000, 65535}},
        {"sldMinimum", 65535, {65534, 65535}}, {"sldMaximum", 0, {0, 1}},
        {"sldMaximum", 3000, {1000, 3000}},
    };
    for (const Case& c : cases) {
        form.showLevels(grey16Levels(), {1000, 5000});
        changes.clear();
        if (auto* spin = form.findChild<QSpinBox*>(c.control)) {
            // Typed as a user types it: each digit alone must not count, nor Enter press a button.
            QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(spin, QString::number(c.value));
            QTest::keyClick(spin, Qt::Key_Return);
        } else {
            child<QSlider>(c.control).setValue(c.value);
        }
        ASSERT_EQ(changes.size(), 1u) << c.control << " " << c.value;
        EXPECT_EQ(changes.front(), c.expected) << c.control << " " << c.value;
        EXPECT_EQ(shown(), c.expected) << c.control << " " << c.value;
    }
    EXPECT_EQ(stretches + resets, 0);
    EXPECT_TRUE(form.isShown());
}

TEST_F(FrmBrightnessContrastTest, AutoAndResetAreHandedOnAndCloseOrEscapeHideTheWindow)
{
    show();
    EXPECT_TRUE(form.isShown());
    child<QPushButton>("btnAuto").click();
    EXPECT_EQ(stretches, 1);
    child<QPushButton>("btnReset").click();
    EXPECT_EQ(resets, 1);
    EXPECT_TRUE(changes.empty());

    child<QPushButton>("btnClose").click();
    EXPECT_FALSE(form.isShown());
    show();
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_FALSE(form.isShown());
}

TEST_F(FrmBrightnessContrastTest, HistogramBarsRiseByTheSquareRootOverARampFromMinimumToMaximum)
{
    ImageLevels levels;
    levels.histogram[64] = 400;
    levels.histogram[128] = 100;
    form.showLevels(levels, {32, 224});
    show();
    auto& histogram = child<QWidget>("picHistogram");
    EXPECT_GE(histogram.width(), 256);
    EXPECT_GE(histogram.height(), 100);
    const QImage picture = histogram.grab().toImage();
    const QRgb bar = histogram.palette().color(QPalette::WindowText).rgb();
    auto barHeight = [&](int bin) {
        const int x = (bin * picture.width() + picture.width() / 2) / 256;
        int height = 0;
        for (int y = 0; y < picture.height(); ++y)
            height += picture.pixel(x, y) == bar ? 1 : 0;
        return height;
    };
    // A quarter of the count stands half as tall.
    EXPECT_NEAR(barHeight(64), 2 * barHeight(128), 2);
    EXPECT_GT(barHeight(128), 10);
    const int bottom = picture.height() - 1;
    EXPECT_EQ(picture.pixel(1, bottom), qRgb(0, 0, 0));
    EXPECT_EQ(picture.pixel(picture.width() - 2, bottom), qRgb(255, 255, 255));
    EXPECT_NEAR(qGray(picture.pixel(picture.width() / 2, bottom)), 128, 8);
}

} // namespace
} // namespace kg
