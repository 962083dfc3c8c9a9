#include "ui/frm_karyogram.h"

#include "shown_main_window.h"
#include "support/scripted_dialogs.h"
#include "ui/image_view.h"
#include "ui/main_window.h"
#include "ui/menu_binder.h"

#include <QAction>
#include <QCheckBox>
#include <QImage>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace kg {
namespace {

// Two chromosomes traced down a drawn cell with their centromeres marked, then File >
// Karyogram...: the window shows them, follows its controls and follows further tracing.
TEST(FrmKaryogramWindow, ShowsTheOpenProjectAndFollowsItsControls)
{
    QTemporaryDir folder;
    QImage picture(200, 150, QImage::Format_Grayscale8);
    picture.fill(220);
    for (const int x : {30, 80, 130})
        for (int y = 20; y < 120; ++y)
            for (int dx = -4; dx <= 4; ++dx)
                picture.scanLine(y)[x + dx] = 60;
    picture.setDotsPerMeterX(10000);
    picture.setDotsPerMeterY(10000);
    const std::string bitmapPath = folder.filePath("cell01.bmp").toStdString();
    ASSERT_TRUE(picture.save(QString::fromStdString(bitmapPath), "BMP"));
    test::ShownMainWindow program;
    ASSERT_TRUE(program.show(800, 600));

    EXPECT_FALSE(program.window.menuBinder().action("mnuKaryogram")->isVisible());
    program.dialogs.answerOpenFile(bitmapPath).answerInitialSettings("set A", 1000);
    program.trigger("mnuNewProject");
    EXPECT_TRUE(program.window.menuBinder().action("mnuKaryogram")->isVisible());
    QWidget* view = program.window.imageView().findChild<QWidget*>("picMain");
    const auto trace = [&](int x) {
        QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(x, 20));
        QTest::mouseClick(view, Qt::LeftButton, Qt::ShiftModifier, QPoint(x, 50));
        QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(x, 119));
        QTest::mouseDClick(view, Qt::LeftButton, {}, QPoint(x, 119));
    };
    trace(30);
    trace(80);

    program.trigger("mnuKaryogram");
    auto* form = program.window.findChild<FrmKaryogram*>("frmKaryogram");
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->isVisible());
    auto* shown = form->findChild<QWidget*>("picKaryogram");
    ASSERT_NE(shown, nullptr);
    const QSize measured = shown->size();
    EXPECT_GT(measured.height(), 100);

    // A wider strip widens the figure; the threshold is there only with the mask.
    form->findChild<QSpinBox*>("spnStripWidth")->setValue(61);
    EXPECT_GT(shown->width(), measured.width());
    auto* threshold = form->findChild<QSpinBox*>("spnMaskThreshold");
    EXPECT_FALSE(threshold->isEnabled());
    form->findChild<QCheckBox*>("chkMaskBackground")->setChecked(true);
    EXPECT_TRUE(threshold->isEnabled());
    EXPECT_GT(threshold->value(), 60);
    EXPECT_LT(threshold->value(), 220);

    // A third chromosome traced: the figure follows at once.
    const QImage before = shown->grab().toImage();
    trace(130);
    EXPECT_NE(shown->grab().toImage(), before);
    EXPECT_TRUE(program.dialogs.allAnswered());
}

} // namespace
} // namespace kg
