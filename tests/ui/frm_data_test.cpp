#include "ui/frm_data.h"

#include "null_host_window.h"
#include "profiled_store.h"
#include "support/scripted_dialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

namespace kg {
namespace {

// A point type and a segment type, defined before the dialog opens.
bool defineTypes(Document& doc)
{
    installBuiltInPointTypes(doc.set);
    doc.set.PointTypeCount = 2;
    doc.set.pointType(1).Name = "satellite";
    doc.set.pointType(2).IsSegment = true;
    doc.set.pointType(2).Name = "Begin FISH signal";
    return true;
}

class FrmDataTest : public ::testing::Test {
protected:
    template <typename T> T* child(const char* name) { return form.findChild<T*>(name); }

    Document doc;
    bool typesDefined = defineTypes(doc);
    Menus menus;
    StatusBar status;
    test::ScriptedDialogs dialogs;
    test::NullHostWindow window;
    test::ProfiledStore settings;
    Services services{dialogs.asPrompts(), menus, status, window, settings.store};
    DataDialogSession session{doc, services};
    FrmData form{session, nullptr};
};

TEST_F(FrmDataTest, MirrorsTheSelectionOnItsTabsAndGreysWhatIsRequired)
{
    EXPECT_EQ(form.windowTitle(), "Data");
    auto* tabs = child<QTabBar>("tabData");
    ASSERT_EQ(tabs->count(), 4);
    EXPECT_EQ(tabs->tabText(0), "Lengths");
    EXPECT_EQ(tabs->tabText(1), "Eu- and Heterochromatin");
    EXPECT_EQ(tabs->tabText(2), "satellite");
    EXPECT_EQ(tabs->tabText(3), "FISH signal");
    for (const char* name : {"cmdDataOK", "cmdDataCancel", "sbrData", "fraDataGeneral", "fraDataHetEu",
                             "fraDataSinglePoint", "fraDataPairedPoint"})
        EXPECT_NE(form.findChild<QWidget*>(name), nullptr) << name;
    for (const DataElement& element : dataElements())
        EXPECT_NE(form.findChild<QCheckBox*>(QString::fromUtf8(
                      element.control.data(), static_cast<qsizetype>(element.control.size()))),
                  nullptr)
            << element.control;
    EXPECT_TRUE(child<QPushButton>("cmdSaveReport")->isHidden()) << "no points list is loaded";

    child<QCheckBox>("chkPercentOfSet")->click();
    EXPECT_TRUE(child<QCheckBox>("chkTotalLen")->isChecked());
    EXPECT_FALSE(child<QCheckBox>("chkTotalLen")->isEnabled());
    EXPECT_FALSE(child<QCheckBox>("chkLenEach")->isEnabled());
    EXPECT_EQ(doc.reportSelection.selection().GeneralSelection, 0x61);

    tabs->setCurrentIndex(3);
    EXPECT_FALSE(child<QGroupBox>("fraDataPairedPoint")->isHidden());
    EXPECT_TRUE(child<QGroupBox>("fraDataGeneral")->isHidden());
    EXPECT_EQ(child<QGroupBox>("fraDataPairedPoint")->title(), "Segment type # 2");
    child<QCheckBox>("chkPairedRelLenPerChrom")->click();
    EXPECT_FALSE(child<QCheckBox>("chkPairedLenPerChrom")->isEnabled());
    EXPECT_EQ(doc.reportSelection.selection().TypeSelection[2] & 0xFF, 0x0C);

    tabs->setCurrentIndex(2);
    EXPECT_EQ(child<QGroupBox>("fraDataSinglePoint")->title(), "Point type # 1");
    EXPECT_TRUE(child<QCheckBox>("chkSingleDistanceOff")->isHidden()) << "not a neighbouring type";

    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(child<QCheckBox>("chkSingleTotalNum"), &enter);
    EXPECT_EQ(child<QStatusBar>("sbrData")->currentMessage(),
              "Shows total number of these points in the entire set.");
    QApplication::sendEvent(child<QGroupBox>("fraDataSinglePoint"), &enter);
    EXPECT_EQ(child<QStatusBar>("sbrData")->currentMessage(),
              "Grayed data types are required for other calculations.  Unmarked types may be selected.");
}

} // namespace
} // namespace kg
