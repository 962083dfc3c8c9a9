#include "ui/frm_prefs.h"

#include "commands/user_profiles.h"
#include "null_host_window.h"
#include "profiled_store.h"
#include "support/scripted_dialogs.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace kg {
namespace {

// Only the pointer matters to the dialog.
class PointerWindow : public test::NullHostWindow {
public:
    void setPointer(ViewPointer) override { ++pointerChanges; }
    int pointerChanges = 0;
};

TEST(FrmPrefs, ShowsTheProfileAndStoresEachChangeAtOnce)
{
    test::ProfiledStore settings;
    Document doc;
    Menus menus;
    StatusBar status;
    test::ScriptedDialogs dialogs;
    PointerWindow window;
    Services services{dialogs.asPrompts(), menus, status, window, settings.store};
    startProfiles(doc, services, nullptr);
    PreferencesEditor editor(doc, services);
    editor.load();
    FrmPrefs form(editor, nullptr);
    EXPECT_EQ(form.windowTitle(), "User Preferences");

    for (const char* name : {"fraUserNames",
                             "lstUserNames",
                             "cmdNewUser",
                             "cmdSetPrefs",
                             "Frame5",
                             "Label1",
                             "picEuColor",
                             "cmdChangeEuColor",
                             "Frame4",
                             "optBlack",
                             "optRed",
                             "Frame3",
                             "chkAutoScroll",
                             "Frame1",
                             "optRMHetEu",
                             "optPts",
                             "fraImagesDirectory",
                             "txtImagesDir",
                             "cmdChangeImagesDirectory",
                             "fraPointsDirectory",
                             "txtPointsDir",
                             "cmdChangePointsDirectory",
                             "Frame2",
                             "txtProjectsDir",
                             "cmdChangeProjectsDir"})
        EXPECT_NE(form.findChild<QWidget*>(name), nullptr) << name;

    auto* list = form.findChild<QListWidget*>("lstUserNames");
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text(), "(Default)");
    EXPECT_TRUE(list->item(0)->isSelected());
    EXPECT_TRUE(form.findChild<QRadioButton*>("optBlack")->isChecked());
    EXPECT_TRUE(form.findChild<QRadioButton*>("optPts")->isChecked());
    EXPECT_TRUE(form.findChild<QCheckBox*>("chkAutoScroll")->isChecked());

    const int pointerChanges = window.pointerChanges;
    QTest::mouseClick(form.findChild<QRadioButton*>("optRed"), Qt::LeftButton);
    EXPECT_EQ(settings.store.value("Software\\Karyographer\\Users\\User 1", "Cursor"), "99");
    EXPECT_EQ(window.pointerChanges, pointerChanges + 1) << "the pointer follows at once";
    QTest::mouseClick(form.findChild<QRadioButton*>("optRMHetEu"), Qt::LeftButton);
    EXPECT_FALSE(doc.prefs.RMMenu);

    dialogs.answerEnterText(std::string("Cy"));
    form.findChild<QPushButton*>("cmdNewUser")->click();
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->currentRow(), 1);
    EXPECT_TRUE(form.findChild<QRadioButton*>("optRMHetEu")->isChecked())
        << "the new user took what was shown";
}

} // namespace
} // namespace kg
