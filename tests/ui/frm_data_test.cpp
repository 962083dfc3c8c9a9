#include "ui/frm_data.h"

#include "null_host_window.h"
#include "profiled_store.h"
#include "support/scripted_dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QImage>
#include <QPushButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>
#include <string>
#include <vector>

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

QString qs(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The dialog as the program opens it, at its first size, on a points list of a point
// type, a segment type and a neighbouring point type.
struct OpenedDataDialog {
    OpenedDataDialog()
    {
        form.adjustSize();
        form.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
    }

    static bool defineMoreTypes(Document& doc)
    {
        defineTypes(doc);
        doc.set.PointTypeCount = 3;
        doc.set.pointType(3).Name = "neighbour";
        doc.set.pointType(3).Neighboring = true;
        return true;
    }

    template <typename T> T* child(const QString& name) { return form.findChild<T*>(name); }

    // Shows tab `index` as the user does, by clicking it.
    void clickTab(int index)
    {
        auto* tabs = child<QTabBar>(QStringLiteral("tabData"));
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
        ASSERT_EQ(tabs->currentIndex(), index);
    }

    Document doc;
    bool typesDefined = defineMoreTypes(doc);
    Menus menus;
    StatusBar status;
    test::ScriptedDialogs dialogs;
    test::NullHostWindow window;
    test::ProfiledStore settings;
    Services services{dialogs.asPrompts(), menus, status, window, settings.store};
    DataDialogSession session{doc, services};
    FrmData form{session, nullptr};
};

struct TabOfElements {
    int index;
    ElementGroup group;
    bool neighbouring;
};

const TabOfElements tabsOfElements[] = {{0, ElementGroup::General, false},
                                        {1, ElementGroup::HetEu, false},
                                        {2, ElementGroup::PointType, false},
                                        {3, ElementGroup::SegmentType, false},
                                        {4, ElementGroup::PointType, true}};

TEST(FrmDataOpened, EveryBoxOfEveryTabCanBeSeenAndClickedAtTheFirstSizeAndWhenEnlarged)
{
    for (const bool enlarged : {false, true}) {
        for (const TabOfElements& tab : tabsOfElements) {
            OpenedDataDialog opened;
            FrmData& form = opened.form;
            if (enlarged) {
                form.resize(form.size() * 3 / 2);
                QApplication::processEvents();
            }
            opened.clickTab(tab.index);
            // In the tab's order no box has been greyed by the ones before it.
            for (const DataElement& element : dataElements()) {
                if (element.group != tab.group ||
                    (element.element == Element::SingleDistanceOff && !tab.neighbouring))
                    continue;
                auto* box = opened.child<QCheckBox>(qs(element.control));
                const std::string where = std::string(element.control) + " on tab " +
                                          std::to_string(tab.index) + (enlarged ? ", enlarged" : "");
                ASSERT_NE(box, nullptr) << where;
                EXPECT_TRUE(box->isVisible()) << where;
                const QRect inDialog(box->mapTo(&form, QPoint(0, 0)), box->size());
                EXPECT_FALSE(inDialog.isEmpty()) << where;
                EXPECT_TRUE(form.rect().contains(inDialog)) << where;

                const QPoint indicator(box->height() / 2, box->height() / 2);
                const bool before = box->isChecked();
                QTest::mouseClick(box, Qt::LeftButton, {}, indicator);
                EXPECT_NE(box->isChecked(), before) << where;
                QTest::mouseClick(box, Qt::LeftButton, {}, indicator);
                EXPECT_EQ(box->isChecked(), before) << where;
            }
        }
    }
}

// The status bar as shown, at its own size.
QImage statusShowing(QStatusBar& bar, const QString& text)
{
    bar.showMessage(text);
    return bar.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

TEST(FrmDataOpened, EveryTextShowsWholeAtTheFirstSize)
{
    OpenedDataDialog opened;
    FrmData& form = opened.form;
    auto* tabs = opened.child<QTabBar>(QStringLiteral("tabData"));
    for (int i = 0; i < tabs->count(); ++i)
        EXPECT_TRUE(tabs->rect().contains(tabs->tabRect(i))) << tabs->tabText(i).toStdString();
    for (const TabOfElements& tab : tabsOfElements) {
        opened.clickTab(tab.index);
        for (auto* widget : form.findChildren<QWidget*>()) {
            const bool holdsText = qobject_cast<QAbstractButton*>(widget) || qobject_cast<QGroupBox*>(widget);
            if (holdsText && widget->isVisible()) {
                EXPECT_GE(widget->width(), widget->minimumSizeHint().width())
                    << widget->objectName().toStdString() << " on tab " << tab.index;
            }
        }
    }

    // A message cut off at the first size shows more once the bar is wider.
    auto* bar = opened.child<QStatusBar>(QStringLiteral("sbrData"));
    std::vector<QString> texts{
        QStringLiteral(
            "Grayed data types are required for other calculations.  Unmarked types may be selected."),
        QStringLiteral("Shows a description for each listed data element as the cursor is moved.")};
    for (const DataElement& element : dataElements()) {
        if (!element.statusText.empty())
            texts.push_back(qs(element.statusText));
    }
    std::vector<QImage> atFirstSize;
    for (const QString& text : texts)
        atFirstSize.push_back(statusShowing(*bar, text));
    form.resize(form.width() + 400, form.height());
    QApplication::processEvents();
    ASSERT_GT(bar->width(), atFirstSize[0].width());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const QImage wider = statusShowing(*bar, texts[i]);
        EXPECT_EQ(wider.copy(QRect(QPoint(0, 0), atFirstSize[i].size())), atFirstSize[i])
            << texts[i].toStdString();
    }
}

} // namespace
} // namespace kg
