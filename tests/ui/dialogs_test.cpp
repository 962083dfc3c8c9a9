#include "commands/typed_text.h"
#include "support/scripted_dialogs.h"
#include "support/user_locale.h"
#include "ui/center_form.h"
#include "ui/frm_add_text.h"
#include "ui/frm_define_point.h"
#include "ui/frm_enter_text.h"
#include "ui/frm_error_message.h"
#include "ui/frm_init.h"
#include "ui/frm_scale_bar.h"
#include "ui/frm_summary.h"
#include "ui/frm_zoom.h"
#include "ui/qt_zoom_prompts.h"
#include "ui/select_all_text.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <string_view>

namespace kg {
namespace {

using test::ScriptedDialogs;

template <typename T> T* child(QWidget& parent, const char* name)
{
    T* found = parent.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

std::optional<std::string> refuseQuotes(const std::string& text)
{
    if (text.find('"') != std::string::npos)
        return std::string("quotes cannot be stored");
    return std::nullopt;
}

TEST(FrmDefinePoint, PointTypeWithNeighbouringFlag)
{
    ScriptedDialogs dialogs;
    FrmDefinePoint form(
        4, dialogs, Qt::black, [](const QColor&) { return std::nullopt; }, refuseQuotes, nullptr);
    EXPECT_EQ(child<QLineEdit>(form, "txtNumber")->text(), "4");
    EXPECT_EQ(child<QLabel>(form, "lblPtDescr")->text(), "Enter a description for this new point type:");
    EXPECT_TRUE(child<QRadioButton>(form, "optCustomColor")->isHidden());

    dialogs.answerMessage();
    child<QPushButton>(form, "cmdPtTypeOK")->click();
    EXPECT_EQ(dialogs.messages().at(0).text, "Please enter a description for this new point or segment type");
    EXPECT_EQ(form.result(), QDialog::Rejected);

    child<QLineEdit>(form, "txtDescr")->setText("\"sat\"");
    dialogs.answerMessage();
    child<QPushButton>(form, "cmdPtTypeOK")->click();
    EXPECT_EQ(dialogs.messages().at(1).text, "quotes cannot be stored");
    EXPECT_EQ(form.result(), QDialog::Rejected);

    child<QLineEdit>(form, "txtDescr")->setText("satellite");
    child<QCheckBox>(form, "chkNeighborPt")->setChecked(true);
    child<QPushButton>(form, "cmdPtTypeOK")->click();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(form.definition().description, "satellite");
    EXPECT_FALSE(form.definition().isSegment);
    EXPECT_TRUE(form.definition().neighboring);
}

TEST(FrmDefinePoint, SegmentTypeWithCustomColour)
{
    ScriptedDialogs dialogs;
    std::vector<std::optional<QColor>> choices{std::nullopt, QColor(0x12, 0x34, 0x56)};
    auto chooser = [&choices](const QColor&) {
        std::optional<QColor> next = choices.front();
        choices.erase(choices.begin());
        return next;
    };
    FrmDefinePoint form(1, dialogs, Qt::black, chooser, refuseQuotes, nullptr);
    child<QTabBar>(form, "tabDfnType")->setCurrentIndex(1);
    EXPECT_EQ(child<QLabel>(form, "lblPtDescr")->text(), "Enter a description for this new segment type:");
    EXPECT_TRUE(child<QCheckBox>(form, "chkNeighborPt")->isHidden());

    auto* custom = child<QRadioButton>(form, "optCustomColor");
    custom->click(); // cancelled: nothing changes
    EXPECT_TRUE(child<QRadioButton>(form, "optDefaultColor")->isChecked());
    EXPECT_TRUE(child<QLabel>(form, "picCustomColor")->isHidden());
    custom->click();
    EXPECT_FALSE(child<QLabel>(form, "picCustomColor")->isHidden());

    child<QLineEdit>(form, "txtDescr")->setText("band");
    child<QCheckBox>(form, "chkNeighborPt")->setChecked(true);
    child<QPushButton>(form, "cmdPtTypeOK")->click();
    const PointTypeDefinition& definition = form.definition();
    EXPECT_TRUE(definition.isSegment);
    EXPECT_FALSE(definition.neighboring);
    EXPECT_TRUE(definition.customColor);
    EXPECT_EQ(definition.color, 0x00563412u);
    EXPECT_EQ(form.lastColor(), QColor(0x12, 0x34, 0x56));
}

TEST(FrmEnterText, AdmitsLettersDigitsAndSpacesUpToTheMaximum)
{
    FrmEnterText form("Please enter a name for the new user.", "New User", 15, nullptr);
    EXPECT_EQ(form.windowTitle(), "New User");
    EXPECT_EQ(
        child<QLabel>(form, "lblEnterText2")->text(),
        "Valid entries may contain numbers, letters, and spaces.  Entries may be up to  15 characters in "
        "length.");
    auto* box = child<QLineEdit>(form, "txtEnterText");
    QTest::keyClicks(box, "abcdefghijklmnop");
    EXPECT_EQ(box->text(), "abcdefghijklmno");
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(box->text(), "abcdefghijklmn");

    box->clear();
    QTest::keyClicks(box, "a_b.c-d 1");
    EXPECT_EQ(box->text(), "abcd 1");
    box->insert(QStringLiteral("x\u00e9y")); // pasted text obeys the same rule
    EXPECT_EQ(box->text(), "abcd 1");
}

TEST(FrmAddText, AdmitsPrintableAsciiUpToTwentyFiveCharacters)
{
    std::vector<QFont> fonts;
    FrmAddText form([](const QFont&) { return QFont("Serif", 12); },
                    [](const QColor&) { return std::nullopt; }, nullptr);
    QObject::connect(&form, &FrmAddText::fontChosen, [&](const QFont& font) { fonts.push_back(font); });
    QString confirmed;
    QObject::connect(&form, &FrmAddText::textConfirmed, [&](const QString& text) { confirmed = text; });
    form.open(QFont());

    auto* box = child<QLineEdit>(form, "txtAddText");
    QTest::keyClicks(box, "Chr 1 {p-arm} ~ 2q");
    box->insert(QStringLiteral("\u00e9\t"));
    EXPECT_EQ(box->text(), "Chr 1 {p-arm} ~ 2q");
    QTest::keyClicks(box, "0123456789");
    EXPECT_EQ(box->text().size(), 25);

    child<QPushButton>(form, "cmdChangeFont")->click();
    ASSERT_EQ(fonts.size(), 1u);
    EXPECT_EQ(fonts[0].family(), "Serif");
    child<QPushButton>(form, "cmdOK")->click();
    EXPECT_EQ(confirmed, box->text());
    EXPECT_FALSE(form.isVisible());
}

TEST(FrmErrorMessage, ShowsItsTitleAndExplanation)
{
    FrmErrorMessage form("Error: # 53", "File not found", "This file cannot be found.", nullptr);
    EXPECT_EQ(form.windowTitle(), "Error: # 53");
    EXPECT_EQ(child<QLabel>(form, "lblErrorTitle")->text(), "File not found");
    EXPECT_EQ(child<QLabel>(form, "lblErrorDesc")->text(), "This file cannot be found.");
    child<QPushButton>(form, "cmdErrorMessageOK")->click();
    EXPECT_EQ(form.result(), QDialog::Accepted);
}

TEST(CenterForm, KeepsTheDialogOnTheScreen)
{
    struct Case {
        int mainOrigin, mainSize, dialogSize, screenSize, expected;
    };
    const Case cases[] = {
        {100, 800, 200, 1280, 400},   // centred
        {900, 800, 300, 1280, 980},   // would leave the screen on the far side
        {-500, 400, 300, 1280, 0},    // would start before the screen
        {400, 800, 1500, 1280, -220}, // wider than the screen
    };
    for (const Case& c : cases)
        EXPECT_EQ(centeredOrigin(c.mainOrigin, c.mainSize, c.dialogSize, c.screenSize), c.expected)
            << c.mainOrigin << " " << c.dialogSize;
}

TEST(FrmZoom, EntriesAndTheirLevels)
{
    const test::UserLocale german(test::germanLocale());
    EXPECT_EQ(zoomLevelFromEntry("2", true), 2);
    EXPECT_EQ(zoomLevelFromEntry(" 4 ", true), 4);
    EXPECT_EQ(zoomLevelFromEntry("3,0", true), 3);
    EXPECT_EQ(zoomLevelFromEntry("1", false), -1);
    EXPECT_EQ(zoomLevelFromEntry("6", false), -6);
    // A fraction is rounded, halves to even.
    EXPECT_EQ(zoomLevelFromEntry("2.5", true), 2);
    EXPECT_EQ(zoomLevelFromEntry("3,5", true), 4);
    for (const char* refused : {"0.9", "0", "6.5", "7", "9", "6x", "1 2", "x", ""})
        EXPECT_EQ(zoomLevelFromEntry(refused, true), std::nullopt) << refused;

    ScriptedDialogs dialogs;
    FrmZoom form(-3, dialogs, nullptr);
    EXPECT_EQ(child<QLineEdit>(form, "txtZoomFactor")->text(), "3");
    EXPECT_TRUE(child<QRadioButton>(form, "optReduce")->isChecked());
    child<QLineEdit>(form, "txtZoomFactor")->setText("9");
    dialogs.answerMessage();
    child<QPushButton>(form, "cmdOK")->click();
    EXPECT_EQ(dialogs.messages().at(0).text, "Please enter an integer value between 1 and 6.");
    EXPECT_EQ(form.result(), QDialog::Rejected);
    child<QLineEdit>(form, "txtZoomFactor")->setText("4");
    child<QPushButton>(form, "cmdOK")->click();
    EXPECT_EQ(form.level(), -4);
}

TEST(FrmScaleBar, ShowsTheSettingAndReturnsWhatTheUserChose)
{
    const test::UserLocale german(test::germanLocale());
    EXPECT_EQ(scaleBarLengthFromEntry("2,5"), 2.5);
    EXPECT_EQ(scaleBarLengthFromEntry("1000000"), 1e6);
    for (const char* refused : {"0", "-3", "1000001", "5 um", ""})
        EXPECT_EQ(scaleBarLengthFromEntry(refused), std::nullopt) << refused;

    ScriptedDialogs dialogs;
    FrmScaleBar form({true, 10, ScaleBarCorner::TopRight, colors::red}, dialogs, nullptr);
    EXPECT_TRUE(child<QCheckBox>(form, "chkShowScaleBar")->isChecked());
    EXPECT_EQ(child<QLineEdit>(form, "txtScaleBarLength")->text(), "10");
    EXPECT_EQ(child<QComboBox>(form, "cboScaleBarCorner")->currentText(), "Top right");

    child<QLineEdit>(form, "txtScaleBarLength")->setText("0");
    dialogs.answerMessage();
    child<QPushButton>(form, "cmdOK")->click();
    EXPECT_EQ(
        dialogs.messages().at(0).text,
        "Please enter the length of the scale bar in \u00b5m: a number greater than 0 and at most 1000000.");
    EXPECT_EQ(form.result(), QDialog::Rejected);

    dialogs.answerChooseColor(colors::cyan).answerChooseColor(std::nullopt);
    child<QPushButton>(form, "cmdScaleBarColor")->click();
    child<QPushButton>(form, "cmdScaleBarColor")->click(); // cancelled: the colour stays
    child<QLineEdit>(form, "txtScaleBarLength")->setText("12,5");
    child<QComboBox>(form, "cboScaleBarCorner")->setCurrentIndex(1);
    child<QCheckBox>(form, "chkShowScaleBar")->setChecked(false);
    child<QPushButton>(form, "cmdOK")->click();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(form.setting(), (ScaleBarSetting{false, 12.5, ScaleBarCorner::BottomLeft, colors::cyan}));
}

// Scripted messages that also say whether the zoom dialog was still on the screen when each
// was shown.
class ZoomDialogWatch : public ScriptedDialogs {
public:
    MessageAnswer message(const Message& message) override
    {
        QWidget* dialog = QApplication::activeModalWidget();
        openDuringMessages.push_back(dialog != nullptr && dialog->objectName() == "frmZoom" &&
                                     dialog->isVisible());
        return ScriptedDialogs::message(message);
    }
    std::vector<bool> openDuringMessages;
};

// Runs `step` on the modal dialog once the event loop has run for `delay` milliseconds,
// unless `context` has gone by then.
void onModalDialog(QObject& context, std::function<void(QDialog&)> step, int delay = 0)
{
    QTimer::singleShot(delay, &context, [step = std::move(step)] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            ADD_FAILURE() << "no dialog is open";
            return;
        }
        step(*dialog);
    });
}

TEST(FrmZoom, ARefusedFactorKeepsTheDialogOpenForAnotherTry)
{
    QWidget mainWindow;
    ZoomDialogWatch dialogs;
    QtZoomPrompts prompts(&mainWindow, dialogs);
    std::vector<std::string> stillOpen;
    QObject steps;
    // A dialog that never closes fails the test instead of hanging it.
    QTimer::singleShot(10000, &steps, [] {
        if (QWidget* dialog = QApplication::activeModalWidget())
            dialog->close();
    });

    dialogs.answerMessage().answerMessage();
    onModalDialog(steps, [&](QDialog& zoom) {
        auto* factor = child<QLineEdit>(zoom, "txtZoomFactor");
        factor->selectAll();
        QTest::keyClicks(factor, "9");
        QTest::keyClick(factor, Qt::Key_Return); // the default button, after its press is shown
        // Long after the default button's animated press has ended.
        onModalDialog(
            steps,
            [&](QDialog& again) {
                stillOpen.push_back(again.objectName().toStdString());
                child<QLineEdit>(again, "txtZoomFactor")->setText("3abc"); // not level 3
                child<QPushButton>(again, "cmdOK")->click();
                onModalDialog(steps, [&](QDialog& third) {
                    stillOpen.push_back(third.objectName().toStdString());
                    child<QLineEdit>(third, "txtZoomFactor")->setText("4");
                    child<QPushButton>(third, "cmdOK")->click();
                });
            },
            500);
    });
    const std::optional<int> level = prompts.zoomFactor(-3);
    EXPECT_EQ(level, -4) << "the preset reduction with the second try's factor";
    EXPECT_EQ(stillOpen, (std::vector<std::string>{"frmZoom", "frmZoom"}));
    EXPECT_EQ(dialogs.openDuringMessages, (std::vector<bool>{true, true}));
    ASSERT_EQ(dialogs.messages().size(), 2u);
    EXPECT_EQ(dialogs.messages()[0].text, "Please enter an integer value between 1 and 6.");
    EXPECT_EQ(dialogs.messages()[1].text, "Please enter an integer value between 1 and 6.");
}

TEST(FrmInit, ValidatesTheSetIdAndTheMagnification)
{
    ScriptedDialogs dialogs;
    auto check = [](const std::string& text) -> std::optional<std::string> {
        if (text.find('"') != std::string::npos)
            return std::string("cannot store");
        return std::nullopt;
    };
    FrmInit form(InitialSettingsValues{}, "cell01", dialogs, check, nullptr);
    auto* setId = child<QLineEdit>(form, "txtSetID");
    auto* magnification = child<QLineEdit>(form, "txtMag");
    EXPECT_EQ(setId->text(), "cell01");
    EXPECT_EQ(magnification->text(), "(Not defined)");
    EXPECT_EQ(setId->selectedText(), "cell01");

    auto* ok = child<QPushButton>(form, "BtnOK");
    dialogs.answerMessage().answerMessage().answerMessage().answerMessage();
    setId->clear();
    ok->click();
    setId->setText("cell \"1\"");
    ok->click();
    setId->setText("cell 1");
    ok->click();                    // "(Not defined)" reads as 0
    magnification->setText("1e39"); // beyond the stored 32-bit value
    ok->click();
    const std::vector<Message> messages = dialogs.messages();
    ASSERT_EQ(messages.size(), 4u);
    EXPECT_EQ(messages[3].text, "Please enter a valid magnification setting.");
    EXPECT_EQ(messages[0].title, "Please enter a name");
    EXPECT_EQ(messages[0].text, "A project name is required.");
    EXPECT_EQ(messages[1].text, "cannot store");
    EXPECT_EQ(messages[2].text, "Please enter a valid magnification setting.");
    EXPECT_EQ(form.result(), QDialog::Rejected);

    magnification->setText("1000.5");
    ok->click();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(form.values().setId, "cell 1");
    EXPECT_FLOAT_EQ(form.values().magnification, 1000.5f);

    FrmInit shown(InitialSettingsValues{"set A", 1250, 0, {}}, "cell01", dialogs, check, nullptr);
    EXPECT_EQ(child<QLineEdit>(shown, "txtSetID")->text(), "set A");
    EXPECT_EQ(child<QLineEdit>(shown, "txtMag")->text(), " 1250");
}

std::optional<std::string> anySetId(const std::string&)
{
    return std::nullopt;
}

// Where the locale writes a decimal comma, "62,5" is 62.5; text after a number is refused
// with the dialog's own message, never cut down to the number it starts with.
TEST(FrmInit, ReadsNumbersInTheUsersLocaleAndRefusesTextAfterThem)
{
    const test::UserLocale german(test::germanLocale());
    ScriptedDialogs dialogs;
    FrmInit form(InitialSettingsValues{"set A", 1250, 0, {}}, "cell01", dialogs, anySetId, nullptr);
    auto* magnification = child<QLineEdit>(form, "txtMag");
    auto* resolution = child<QLineEdit>(form, "txtResolution");
    auto* ok = child<QPushButton>(form, "BtnOK");

    dialogs.answerMessage().answerMessage().answerMessage();
    for (const char* refused : {"12abc", "1000,5 x", "1.00,5"}) {
        magnification->setText(refused);
        ok->click();
        EXPECT_EQ(form.result(), QDialog::Rejected) << refused;
    }
    const std::vector<Message> messages = dialogs.messages();
    ASSERT_EQ(messages.size(), 3u);
    for (const Message& message : messages)
        EXPECT_EQ(message.text, "Please enter a valid magnification setting.");

    dialogs.answerMessage();
    magnification->setText("62,5");
    resolution->setText("118,11 ppcm");
    ok->click();
    EXPECT_EQ(dialogs.messages().back().text, invalidResolutionText());
    EXPECT_EQ(form.result(), QDialog::Rejected);

    resolution->setText("1.181,1");
    ok->click();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(form.values().magnification, 62.5f);
    EXPECT_EQ(form.values().imageResolution, 1181.1f);
}

// The resolution's source says "entered by hand" as soon as the user types one; typing
// back what was shown keeps the source and the exact value.
TEST(FrmInit, TheResolutionSourceFollowsTheTyping)
{
    ScriptedDialogs dialogs;
    const float fromTheFile = 118.110237f; // 300 dots per inch, shown as 118.1102
    FrmInit form(InitialSettingsValues{"set A", 1250, fromTheFile, "from the image file"}, "cell01", dialogs,
                 anySetId, nullptr);
    auto* resolution = child<QLineEdit>(form, "txtResolution");
    auto* source = child<QLabel>(form, "lblResolutionSource");
    EXPECT_EQ(source->text(), "from the image file");

    resolution->selectAll();
    QTest::keyClicks(resolution, "1");
    EXPECT_EQ(source->text(), "entered by hand");
    QTest::keyClicks(resolution, "18.1102");
    EXPECT_EQ(resolution->text(), "118.1102");
    EXPECT_EQ(source->text(), "from the image file");
    QTest::keyClick(resolution, Qt::Key_Backspace);
    EXPECT_EQ(source->text(), "entered by hand");
    QTest::keyClick(resolution, Qt::Key_2);
    child<QPushButton>(form, "BtnOK")->click();
    EXPECT_EQ(form.values().imageResolution, fromTheFile);

    FrmInit typed(InitialSettingsValues{"set A", 1250, fromTheFile, "from the image file"}, "cell01", dialogs,
                  anySetId, nullptr);
    auto* box = child<QLineEdit>(typed, "txtResolution");
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    EXPECT_EQ(child<QLabel>(typed, "lblResolutionSource")->text(), "entered by hand");
    QTest::keyClicks(box, "100");
    child<QPushButton>(typed, "BtnOK")->click();
    EXPECT_EQ(typed.values().imageResolution, 100.0f);
}

// A dialog closed while one of its boxes has the focus (as where no window manager moves
// it) destroys that box with the focus, and the box loses it only inside QWidget's
// destructor, no longer a line edit: its select-all-on-focus-loss must leave it alone.
TEST(SelectAllText, AFocusLossOfABoxHalfDestroyedIsLeftAlone)
{
    QLineEdit box(QStringLiteral("118.11"));
    selectAllOnFocusLoss(box);
    QObject* selectsAll = nullptr;
    for (QObject* child : box.children()) {
        if (std::string_view(child->metaObject()->className()) == "QObject")
            selectsAll = child;
    }
    ASSERT_NE(selectsAll, nullptr);
    QWidget halfDestroyed; // what the box is while QWidget's destructor runs
    QFocusEvent lost(QEvent::FocusOut);
    EXPECT_FALSE(selectsAll->eventFilter(&halfDestroyed, &lost));
    // A box that is still one has its text selected.
    box.deselect();
    EXPECT_FALSE(selectsAll->eventFilter(&box, &lost));
    EXPECT_EQ(box.selectedText(), "118.11");
}

TEST(FrmSummary, HoldsTheLinesInAFixedPitchFont)
{
    FrmSummary form(nullptr);
    form.setLines({"Total length: 40", "Long/Short:   0.00"});
    EXPECT_EQ(form.windowTitle(), "Stupid Form #2");
    EXPECT_TRUE(QFontInfo(form.font()).fixedPitch());
    EXPECT_EQ(form.lines(), (QStringList{"Total length: 40", "Long/Short:   0.00"}));
}

} // namespace
} // namespace kg
