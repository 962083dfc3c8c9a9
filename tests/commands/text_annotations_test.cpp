#include "support/recording_surface.h"
#include "support/scripted_dialogs.h"
#include "commands/text_annotations.h"
#include "model/tracing.h"
#include "view/zoom.h"

#include <gtest/gtest.h>

namespace kg {
namespace {

// The routes the main window gives the tracing code for text clicks.
class TextRoutes : public ViewHooks {
public:
    explicit TextRoutes(TextAnnotationContext& ctx) : m_ctx(ctx) {}
    float zoomFactor() const override { return m_ctx.view.ZoomFactor; }
    void repaint() override {}
    void autoScroll(PointF) override {}
    void popupMouseMenu() override {}
    bool textPlacementArmed() const override { return m_ctx.placement.AddTextArmed; }
    void addTextAt(PointF position) override { kg::addTextAt(m_ctx, position); }
    void showTextEntryAt(PointF position) override { kg::showTextEntryAt(m_ctx, position); }

private:
    TextAnnotationContext& m_ctx;
};

// The window's side of the annotations: the pointer, frmAddText and picMain, recorded.
class TextAnnotations : public ::testing::Test {
protected:
    void zoomTo(int level)
    {
        view.ZoomLevel = level;
        view.ZoomFactor = zoomFactorOf(level);
    }

    void press(double x, double y, Modifiers modifiers = {}, KeysHeld keys = {})
    {
        traceClick(measuring, MouseButton::Left, modifiers, keys, {x, y});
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
        addTextCommand(ctx);
    }

    ViewState view;
    MeasuringSet set;
    Preferences prefs;
    Menus menus;
    StatusBar status;
    test::RecordingSurface surface;
    test::ScriptedDialogs dialogs;
    TextPlacement placement;
    Canvas canvas;
    std::vector<bool> textPointers;    // each pointer change: true for the I-beam
    std::vector<PointF> entriesOpened; // where the next text would go when frmAddText opened
    TextAnnotationContext ctx{
        placement,
        view,
        set,
        dialogs,
        [this](bool textPointer) { textPointers.push_back(textPointer); },
        [this](const QFont& defaultFont) {
            EXPECT_EQ(defaultFont, defaultTextFont());
            entriesOpened.push_back({placement.TextX, placement.TextY});
        },
        [this](PointF at, const std::string& text, const TextStyle& style) { canvas.text(at, text, style); }};
    TextRoutes routes{ctx};
    MeasuringContext measuring{set, prefs, dialogs, menus, status, surface, routes};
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
    EXPECT_EQ(textPointers, std::vector<bool>{true});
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
    takeTextFont(ctx, chosen);
    takeTextColor(ctx, QColor(1, 2, 3));
    confirmText(ctx, QStringLiteral("p arm"));

    ASSERT_EQ(canvas.size(), 1u);
    EXPECT_EQ(canvas.ops()[0].from, (PointF{102, 44}));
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
    EXPECT_EQ(textPointers, (std::vector<bool>{true, false}));
}

TEST_F(TextAnnotations, ACtrlAClickOpensTheEntryWithoutTheCommand)
{
    pressCtrlA(10, 20);
    EXPECT_EQ(entriesOpened, (std::vector<PointF>{{12, 14}}));
    EXPECT_TRUE(dialogs.prompts().empty());
    EXPECT_EQ(set.markCount(), 0);

    cancelText(ctx);
    EXPECT_TRUE(set.TextNotes.empty());
    EXPECT_EQ(canvas.size(), 0u);
    EXPECT_FALSE(set.ProjectChanged);
    EXPECT_EQ(textPointers, std::vector<bool>{false});
}

TEST_F(TextAnnotations, AddTextChosenTwiceReopensWhereTheLastTextWent)
{
    armAddText();
    press(40, 30);
    confirmText(ctx, QStringLiteral("first"));
    armAddText();
    addTextCommand(ctx);

    EXPECT_FALSE(placement.AddTextArmed);
    EXPECT_EQ(entriesOpened, (std::vector<PointF>{{42, 24}, {42, 24}}));
    confirmText(ctx, QStringLiteral("second"));
    ASSERT_EQ(set.TextNotes.size(), 2u);
    EXPECT_EQ(set.TextNotes[1].X, set.TextNotes[0].X);
    EXPECT_EQ(set.TextNotes[1].Y, set.TextNotes[0].Y);
}

struct FontSizeCase {
    int zoomLevel;
    double chosenPoints; // 0: no font chosen
    double viewPoints;
    int storedPoints;
};

class FontSizes : public TextAnnotations, public ::testing::WithParamInterface<FontSizeCase> {};

TEST_P(FontSizes, TheViewSizeIsTheChosenTimesTheZoomAndTheStoredOneIsBackAtOneToOne)
{
    const FontSizeCase& c = GetParam();
    zoomTo(c.zoomLevel);
    if (c.chosenPoints > 0) {
        QFont font(QStringLiteral("Serif"));
        font.setPointSizeF(c.chosenPoints);
        takeTextFont(ctx, font);
    }
    EXPECT_NEAR(view.TextFont.pointSize, c.viewPoints, 1e-5);
    confirmText(ctx, QStringLiteral("x"));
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
    showTextEntryAt(ctx, {0, 0});
    confirmText(ctx, QString::fromUtf8("Caf\u00e9\tok ") + QString(30, QLatin1Char('x')));
    const std::string kept = "Cafok " + std::string(19, 'x');
    ASSERT_EQ(set.TextNotes.size(), 1u);
    EXPECT_EQ(set.TextNotes[0].Text, kept);
    EXPECT_EQ(canvas.textAt(0).text, kept);
}

} // namespace
} // namespace kg
