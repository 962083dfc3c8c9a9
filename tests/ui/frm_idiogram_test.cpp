#include "ui/frm_idiogram.h"

#include "platform/color.h"
#include "support/scripted_dialogs.h"

#include <QAction>
#include <QImage>
#include <gtest/gtest.h>

namespace kg {
namespace {

class FrmIdiogramTest : public ::testing::Test {
protected:
    QAction* action(const char* name) { return form.findChild<QAction*>(name); }

    test::ScriptedDialogs dialogs;
    std::vector<QImage> saved;
    FrmIdiogram form{dialogs, [this](const QImage& picture) { saved.push_back(picture); }, nullptr};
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
    action("mnuIdioSaveAs")->trigger();
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_GE(saved[0].height(), 901);
    EXPECT_EQ(saved[0].pixelColor(10, 900), QColor(Qt::red));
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
