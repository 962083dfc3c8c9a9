#include "commands/text_annotations.h"

#include "command_fixture.h"
#include "commands/measuring_commands.h"
#include "view/zoom.h"

#include <gtest/gtest.h>

namespace kg {
namespace {

// The window's side of the annotations: the pointer, frmAddText and picMain, recorded.
class TextAnnotations : public test::CommandFixture {
protected:
    TextAnnotations()
    {
        window.onOpenTextEntry = [this] {
            entriesOpened.push_back({doc.textPlacement.TextX, doc.textPlacement.TextY});
        };
    }

    // Each change of the pointer over picMain: true for the I-beam.
    std::vector<bool> textPointers() const
    {
        std::vector<bool> changes;
        for (const ViewPointer pointer : window.pointers)
            changes.push_back(pointer == ViewPointer::IBeam);
        return changes;
    }

    void zoomTo(int level)
    {
        view.ZoomLevel = level;
        view.ZoomFactor = zoomFactorOf(level);
    }

    void press(double x, double y, Modifiers modifiers = {}, KeysHeld keys = {})
    {
        pressOnPicture(doc, services, MouseButton::Left, modifiers, keys, {x, y});
    }

    void pressCtrlA(double x, double y)
    {
        Modifiers ctrl;
        ctrl.ctrl = true;
        KeysHeld a;
        a.a = true;
        press(x, y, ctrl, a);
    }

    // The command's request for a click, answered.
    void armAddText()
    {
        dialogs.answerMessage();
        addTextCommand(doc, services);
    }

    const TextPlacement& placement = doc.textPlacement;
    const Canvas& canvas = doc.canvas;
    std::vector<PointF> entriesOpened; // where the next text would go when frmAddText opened
};

TEST_F(TextAnnotations, AnArmedClickAtTwoToOneKeepsTheTextAtItsImagePoint)
{
    zoomTo(2);
    armAddText();
    ASSERT_EQ(dialogs.prompts().size(), 1u);
    const Message& request = dialogs.prompts()[0].message;
    EXPECT_EQ(request.title, "Karyographer");
    EXPECT_EQ(request.text, "Click on the image where you want to\nbegin adding text, then enter your text.");
    EXPECT_EQ(request.icon, MessageIcon::None);
    EXPECT_EQ(request.buttons, MessageButtons::Ok);
    EXPECT_EQ(textPointers(), std::vector<bool>{true});
    EXPECT_TRUE(entriesOpened.empty());

    press(100, 50);
    EXPECT_FALSE(placement.AddTextArmed);
    EXPECT_EQ(entriesOpened, (std::vector<PointF>{{102, 44}}));
    EXPECT_EQ(set.markCount(), 0) << "the click was traced";

    QFont chosen(QStringLiteral("Serif"), 12);
    chosen.setBold(true);
    chosen.setItalic(true);
    chosen.setUnderline(true);
    chosen.setStrikeOut(true);
    takeTextFont(doc, chosen);
    takeTextColor(doc, QColor(1, 2, 3));
    confirmText(doc, services, QStringLiteral("p arm"));

    ASSERT_EQ(canvas.size(), 1u);
    EXPECT_EQ(canvas.op(0).from, (PointF{102, 44}));
    EXPECT_EQ(canvas.textAt(0).text, "p arm");
    const TextStyle drawn{"Serif", 24, true, true, true, true, 0x00030201};
    EXPECT_EQ(canvas.textAt(0).style, drawn);
    ASSERT_EQ(set.TextNotes.size(), 1u);
    const TextNote& note = set.TextNotes[0];
    EXPECT_EQ(note.Text, "p arm");
    EXPECT_EQ(note.X, 51.0f);
    EXPECT_EQ(note.Y, 22.0f);
    EXPECT_EQ(note.FontName, "Serif");
    EXPECT_EQ(note.FontSize, 12);
    EXPECT_TRUE(note.Bold && note.Italic && note.Underline && note.Strikethrough);
    EXPECT_EQ(note.Color, 0x00030201);
    EXPECT_TRUE(set.ProjectChanged);
    EXPECT_EQ(textPointers(), (std::vector<bool>{true, false}));
}

TEST_F(TextAnnotations, ACtrlAClickOpensTheEntryWithoutTheCommand)
{
    pressCtrlA(10, 20);
    EXPECT_EQ(entriesOpened, (std::vector<PointF>{{12, 14}}));
    EXPECT_TRUE(dialogs.prompts().empty());
    EXPECT_EQ(set.markCount(), 0);
    EXPECT_EQ(set.ChromatinState, 0);
    EXPECT_EQ(status.text(4), "");

    cancelText(services);
    EXPECT_TRUE(set.TextNotes.empty());
    EXPECT_EQ(canvas.size(), 0u);
    EXPECT_FALSE(set.ProjectChanged);
    EXPECT_EQ(textPointers(), std::vector<bool>{false});
}

TEST_F(TextAnnotations, AddTextChosenTwiceReopensWhereTheLastTextWent)
{
    armAddText();
    press(40, 30);
    confirmText(doc, services, QStringLiteral("first"));
    armAddText();
    addTextCommand(doc, services);

    EXPECT_FALSE(placement.AddTextArmed);
    EXPECT_EQ(entriesOpened, (std::vector<PointF>{{42, 24}, {42, 24}}));
    confirmText(doc, services, QStringLiteral("second"));
    ASSERT_EQ(set.TextNotes.size(), 2u);
    EXPECT_EQ(set.TextNotes[1].X, set.TextNotes[0].X);
    EXPECT_EQ(set.TextNotes[1].Y, set.TextNotes[0].Y);
}

struct FontSizeCase {
    int zoomLevel;
    double chosenPoints; // 0: no font chosen
    double viewPoints;
    int storedPoints;
    friend void PrintTo(const FontSizeCase& c, std::ostream* os)
    {
        *os << c.chosenPoints << " pt at level " << c.zoomLevel;
    }
};

class FontSizes : public TextAnnotations, public ::testing::WithParamInterface<FontSizeCase> {};

TEST_P(FontSizes, TheViewSizeIsTheChosenTimesTheZoomAndTheStoredOneIsBackAtOneToOne)
{
    const FontSizeCase& c = GetParam();
    zoomTo(c.zoomLevel);
    if (c.chosenPoints > 0) {
        QFont font(QStringLiteral("Serif"));
        font.setPointSizeF(c.chosenPoints);
        takeTextFont(doc, font);
    }
    EXPECT_NEAR(view.TextFont.pointSize, c.viewPoints, 1e-5);
    confirmText(doc, services, QStringLiteral("x"));
    EXPECT_EQ(set.TextNotes.back().FontSize, c.storedPoints);
    EXPECT_EQ(set.TextNotes.back().FontName,
              c.chosenPoints > 0 ? "Serif" : defaultTextFont().family().toStdString());
}

INSTANTIATE_TEST_SUITE_P(Zooms, FontSizes,
                         ::testing::Values(FontSizeCase{1, 0, 8, 8}, FontSizeCase{2, 12, 24, 12},
                                           FontSizeCase{2, 12.5, 25, 12}, FontSizeCase{2, 13.5, 27, 14},
                                           FontSizeCase{-3, 9, 3, 9}));

TEST_F(TextAnnotations, TextOutsidePrintableAsciiNeverReachesARecord)
{
    showTextEntryAt(doc, services, {0, 0});
    confirmText(doc, services, QString::fromUtf8("Caf\u00e9\tok ") + QString(30, QLatin1Char('x')));
    const std::string kept = "Cafok " + std::string(19, 'x');
    ASSERT_EQ(set.TextNotes.size(), 1u);
    EXPECT_EQ(set.TextNotes[0].Text, kept);
    EXPECT_EQ(canvas.textAt(0).text, kept);
}

} // namespace
} // namespace kg
