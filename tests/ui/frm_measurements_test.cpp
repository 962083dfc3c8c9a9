#include "ui/frm_measurements.h"

#include "reports/measurement_text.h"
#include "shown_main_window.h"
#include "support/scripted_dialogs.h"
#include "ui/image_view.h"
#include "ui/main_window.h"
#include "ui/menu_binder.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QImage>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace kg {
namespace {

// The table in the real window: it follows each finished and deleted chromosome, sorts
// by number, copies what is selected with Ctrl+C (which elsewhere marks the centromere),
// and lends its highlighted row to Delete Chromosome.
TEST(MeasurementsWindow, FollowsTracingCopiesItsRowsAndNamesTheChromosomeToDelete)
{
    QTemporaryDir folder;
    QImage picture(200, 150, QImage::Format_Grayscale8);
    picture.fill(200);
    const std::string bitmapPath = folder.filePath("cell01.bmp").toStdString();
    ASSERT_TRUE(picture.save(QString::fromStdString(bitmapPath), "BMP"));
    test::ShownMainWindow program;
    ASSERT_TRUE(program.show(900, 600));
    program.dialogs.answerOpenFile(bitmapPath).answerInitialSettings("set A", 1000);
    program.trigger("mnuNewProject");
    program.trigger("mnuMeasurements");
    auto* form = program.window.findChild<FrmMeasurements*>("frmMeasurements");
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->isVisible());
    auto* table = form->findChild<QTableWidget*>("tblMeasurements");
    EXPECT_EQ(table->rowCount(), 0);
    EXPECT_TRUE(table->horizontalHeaderItem(2)->text().startsWith("Length\n("));

    QWidget* view = program.window.imageView().findChild<QWidget*>("picMain");
    const auto traceDown = [&](int x, int length) {
        QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(x, 10));
        QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(x, 10 + length));
        QTest::mouseDClick(view, Qt::LeftButton, {}, QPoint(x, 10 + length));
    };
    traceDown(10, 30);
    traceDown(40, 90);
    traceDown(70, 60);
    ASSERT_EQ(table->rowCount(), 3);

    // Sorted by length, longest first, then rows 1 and 2 as shown: chromosomes 3 and 1.
    table->sortItems(2, Qt::DescendingOrder);
    EXPECT_EQ(table->item(0, 0)->text(), "2");
    table->selectRow(1);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::ShiftModifier,
                      table->visualRect(table->model()->index(2, 0)).center());
    table->setFocus();
    QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
    const MeasurementTable rows = measurementTable(program.doc.set);
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), measurementsTabText(rows, {2, 0}));
    EXPECT_EQ(program.doc.set.current().CentromereMarked, 0) << "Ctrl+C over the table marks no centromere";

    // The current row, chromosome 1, is deleted without asking for its number.
    EXPECT_EQ(table->item(table->currentRow(), 0)->text(), "1");
    program.dialogs.answerMessage(MessageAnswer::Yes);
    program.trigger("mnuDeleteChromosome");
    ASSERT_EQ(table->rowCount(), 2);
    EXPECT_EQ(program.doc.set.Chromosomes[1].TotalLength, 90);
    EXPECT_TRUE(program.window.menuBinder().action("mnuUndoDelete")->isEnabled());
    program.trigger("mnuUndoDelete");
    EXPECT_EQ(table->rowCount(), 3);
    EXPECT_FALSE(program.window.menuBinder().action("mnuUndoDelete")->isEnabled());
    EXPECT_TRUE(program.dialogs.allAnswered());
}

} // namespace
} // namespace kg
