#include "commands/karyogram_commands.h"

#include "command_fixture.h"

#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

namespace kg {
namespace {

// The fixture's measured project at 100 pixels a centimetre.
class KaryogramCommands : public test::CommandFixture {
protected:
    void openProject()
    {
        openMeasuredProject("cell.bmp");
        set.ImageResolution = 100;
    }
};

TEST_F(KaryogramCommands, NeedsAProjectAndShowsTheOpenOnesKaryogram)
{
    dialogs.answerMessage();
    karyogramCommand(doc, services);
    EXPECT_EQ(dialogs.messages().at(0).text, "Please load a project file");
    EXPECT_FALSE(window.karyograms.shown);

    openProject();
    karyogramCommand(doc, services);
    EXPECT_TRUE(window.karyograms.shown);
    ASSERT_TRUE(window.karyograms.karyogram) << window.karyograms.error.value_or("");
    // Its one chromosome has no centromere: no group holds it, and it follows as traced.
    EXPECT_TRUE(window.karyograms.karyogram->groups.empty());
    ASSERT_EQ(window.karyograms.karyogram->unplaced.size(), 1u);
    EXPECT_EQ(window.karyograms.karyogram->unplaced[0].chromosome, 1);

    window.karyograms.chosen.stripWidth = 9;
    refreshKaryogram(doc, window.karyograms, window.karyotype());
    EXPECT_EQ(window.karyograms.karyogram->stripWidth, 9);

    // Without micrometres there is no karyogram, and the window says why.
    set.ImageResolution = 0;
    refreshKaryogram(doc, window.karyograms, window.karyotype());
    ASSERT_TRUE(window.karyograms.error);
    EXPECT_FALSE(window.karyograms.karyogram);
}

TEST_F(KaryogramCommands, SaveAsWritesEachFormatByItsEnding)
{
    openProject();
    for (const char* name : {"k.png", "k.TIF", "k.svg", "k.pdf"}) {
        const std::string path = tempPath(name);
        dialogs.answerSaveFile(path);
        saveKaryogram(doc, services);
        EXPECT_TRUE(QFile::exists(QString::fromStdString(path))) << name;
    }
    const QImage png(QString::fromStdString(tempPath("k.png")));
    EXPECT_NEAR(png.dotsPerMeterX(), set.ImageResolution * 100, 1);
    const test::Prompt& asked = dialogs.prompts().back();
    for (const char* pattern : {"*.png", "*.tif", "*.svg", "*.pdf"})
        EXPECT_NE(asked.file.filter.find(pattern), std::string::npos) << pattern;

    // Another ending is refused with a note, and nothing is written.
    const std::string bitmap = tempPath("k.bmp");
    dialogs.answerSaveFile(bitmap).answerMessage();
    saveKaryogram(doc, services);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(bitmap)));
    EXPECT_NE(dialogs.messages().back().text.find(".pdf"), std::string::npos);

    dialogs.answerSaveFile(std::nullopt);
    saveKaryogram(doc, services);
    EXPECT_TRUE(dialogs.allAnswered());
}

} // namespace
} // namespace kg
