#include "ui/frm_idiogram.h"

#include "null_host_window.h"
#include "profiled_store.h"

#include "commands/idiogram_commands.h"
#include "platform/color.h"
#include "support/scripted_dialogs.h"

#include <QAction>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

namespace kg {
namespace {

// The window as the program makes it: its Save items run the idiogram commands.
class FrmIdiogramTest : public ::testing::Test {
protected:
    QAction* action(const char* name) { return form.findChild<QAction*>(name); }
    std::string pathOf(const char* name) const
    {
        return dir.filePath(QString::fromLatin1(name)).toStdString();
    }
    static QImage written(const std::string& path) { return QImage(QString::fromStdString(path), "BMP"); }
    long saveDialogs() const
    {
        return std::count_if(dialogs.prompts().begin(), dialogs.prompts().end(),
                             [](const test::Prompt& p) { return p.kind == test::Prompt::Kind::SaveFile; });
    }

    QTemporaryDir dir;
    Document doc;
    Menus menus;
    StatusBar status;
    test::ScriptedDialogs dialogs;
    test::NullHostWindow window;
    test::ProfiledStore settings;
    Services services{dialogs.asPrompts(), menus, status, window, settings.store};
    FrmIdiogram form{dialogs,
                     [this](const RecordedPicture& picture, const std::string& savedAs) {
                         return saveIdiogram(doc, services, picture, savedAs);
                     },
                     nullptr};
};

TEST_F(FrmIdiogramTest, AddShowsOnlyForComparisonsAndSaveAsHandsOverTheWholePicture)
{
    EXPECT_EQ(form.windowTitle(), "Idiogram");
    form.setComparison(false);
    EXPECT_FALSE(action("mnuIdioAdd")->isVisible());
    EXPECT_FALSE(action("mnuIdioBlank2")->isVisible());
    form.setComparison(true);
    EXPECT_TRUE(action("mnuIdioAdd")->isVisible());
    EXPECT_TRUE(action("mnuIdioBlank2")->isVisible());

    form.surface().line({10, 10}, {10, 900}, colors::red);
    dialogs.answerSaveFile(pathOf("tall.bmp"));
    action("mnuIdioSaveAs")->trigger();
    const QImage saved = written(pathOf("tall.bmp"));
    EXPECT_GE(saved.height(), 901);
    EXPECT_EQ(saved.pixelColor(10, 900), QColor(Qt::red));
}

TEST_F(FrmIdiogramTest, SaveAsksForANameUntilThePictureHasOneThenWritesItThere)
{
    form.surface().line({10, 10}, {10, 20}, colors::red);
    dialogs.answerSaveFile(std::nullopt);
    action("mnuIdioSave")->trigger();
    EXPECT_EQ(saveDialogs(), 1) << "a picture never saved is asked for a name";
    EXPECT_EQ(dialogs.prompts().back().file.title, "Choose a folder and enter a name for this idiogram:");

    // A cancelled dialog gave no name, so Save asks again.
    dialogs.answerSaveFile(pathOf("first.bmp"));
    action("mnuIdioSave")->trigger();
    EXPECT_EQ(saveDialogs(), 2);
    EXPECT_EQ(written(pathOf("first.bmp")).pixelColor(10, 15), QColor(Qt::red));

    form.surface().line({30, 10}, {30, 20}, colors::red);
    action("mnuIdioSave")->trigger();
    EXPECT_EQ(saveDialogs(), 2) << "saved once, the picture keeps its name";
    EXPECT_EQ(written(pathOf("first.bmp")).pixelColor(30, 15), QColor(Qt::red));

    // Save As gives the picture another name, which Save then keeps.
    dialogs.answerSaveFile(pathOf("second.bmp"));
    action("mnuIdioSaveAs")->trigger();
    form.surface().line({50, 10}, {50, 20}, colors::red);
    action("mnuIdioSave")->trigger();
    EXPECT_EQ(saveDialogs(), 3);
    EXPECT_EQ(written(pathOf("second.bmp")).pixelColor(50, 15), QColor(Qt::red));
    EXPECT_EQ(written(pathOf("first.bmp")).pixelColor(50, 15), QColor(Qt::white));

    // A closed window starts a new, unnamed picture.
    form.showWindow();
    form.close();
    dialogs.answerSaveFile(std::nullopt);
    action("mnuIdioSave")->trigger();
    EXPECT_EQ(saveDialogs(), 4);
}

TEST_F(FrmIdiogramTest, DrawingsAccumulateUntilTheWindowIsClosedThenItStartsAfresh)
{
    form.surface().line({10, 10}, {10, 20}, colors::red);
    form.showWindow();
    form.surface().line({30, 10}, {30, 20}, colors::red);
    form.showWindow();
    EXPECT_EQ(form.picture().pixelColor(10, 15), QColor(Qt::red));
    EXPECT_EQ(form.picture().pixelColor(30, 15), QColor(Qt::red));

    // A data error discards the window even before it was ever shown.
    dialogs.answerMessage();
    form.dataError(3);
    form.discardWindow();
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_NE(dialogs.messages()[0].text.find("chromosome #3 (marking order)"), std::string::npos);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.picture().pixelColor(10, 15), QColor(Qt::white));
    EXPECT_EQ(form.picture().pixelColor(30, 15), QColor(Qt::white));
}

} // namespace
} // namespace kg
