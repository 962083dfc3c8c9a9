#include "analysis/proposal.h"
#include "commands/project_commands.h"
#include "model/axis_replay.h"
#include "profiled_store.h"
#include "support/scripted_dialogs.h"
#include "ui/image_view.h"
#include "ui/main_window.h"
#include "ui/menu_binder.h"

#include <QAction>
#include <QImage>
#include <QTest>
#include <gtest/gtest.h>
#include <string>

namespace kg {
namespace {

// The sample set open in the window: a spread with a dozen of its chromosomes traced.
class ProposalWindow : public ::testing::Test {
protected:
    ProposalWindow()
    {
        window.resize(800, 600);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        readProject(doc, window.services(), std::string(KG_EXAMPLES_DIR) + "/sample_set.kgx");
        ProposalRequest request;
        request.tracedAxes = tracedAxes(doc.set);
        untraced = proposeChromosomes(doc.view.Bitmap, request).proposals;
        picture()->setFocus();
    }

    QWidget* picture() { return window.imageView().findChild<QWidget*>("picMain"); }
    QAction* action(const char* name) { return window.menuBinder().action(name); }

    // Where on picMain the middle of an untraced chromosome's axis lies.
    QPoint onChromosome(std::size_t k) const
    {
        const PointF middle = untraced.at(k).axis[untraced.at(k).axis.size() / 2];
        return QPointF(middle.x * doc.view.ZoomFactor, middle.y * doc.view.ZoomFactor).toPoint();
    }

    // Pixels of the overlay's own green on picMain.
    int overlayPixels()
    {
        const QImage shown = picture()->grab().toImage();
        int count = 0;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                const QColor c = shown.pixelColor(x, y);
                count += c.green() > 200 && c.red() > 80 && c.red() < 160 && c.blue() < 60;
            }
        }
        return count;
    }

    Document doc;
    Menus menus;
    StatusBar status;
    test::ScriptedDialogs dialogs;
    test::ProfiledStore settings;
    MainWindow window{doc, menus, status, settings.store, dialogs.asPrompts()};
    std::vector<Proposal> untraced;
};

TEST_F(ProposalWindow, AClickShowsTheProposalEscTakesItAwayEnterAndADoubleClickAcceptIt)
{
    ASSERT_GE(untraced.size(), 3u);
    EXPECT_EQ(overlayPixels(), 0);
    action("mnuProposeAtClick")->trigger();
    EXPECT_TRUE(action("mnuProposeAtClick")->isChecked());

    QTest::mouseClick(picture(), Qt::LeftButton, {}, onChromosome(0));
    EXPECT_GT(overlayPixels(), 20);
    EXPECT_EQ(doc.set.finishedChromosomes(), 12);
    QTest::keyClick(picture(), Qt::Key_Escape);
    EXPECT_EQ(overlayPixels(), 0);

    QTest::mouseClick(picture(), Qt::LeftButton, {}, onChromosome(0));
    QTest::mouseClick(picture(), Qt::RightButton, {}, onChromosome(0));
    EXPECT_EQ(overlayPixels(), 0);

    QTest::mouseClick(picture(), Qt::LeftButton, {}, onChromosome(0));
    // A tip dragged back along the axis shortens it before it is accepted.
    const Proposal shown = doc.proposals.shown.at(0);
    const auto onView = [&](PointF p) {
        return QPointF(p.x * doc.view.ZoomFactor, p.y * doc.view.ZoomFactor).toPoint();
    };
    const PointF inner = shown.axis[shown.axis.size() * 3 / 4];
    QTest::mousePress(picture(), Qt::LeftButton, {}, onView(shown.axis.back()));
    QTest::mouseMove(picture(), onView(inner));
    QTest::mouseRelease(picture(), Qt::LeftButton, {}, onView(inner));
    ASSERT_EQ(doc.proposals.shown.size(), 1u);
    EXPECT_LT(doc.proposals.shown[0].length, shown.length * 0.85);
    QTest::keyClick(picture(), Qt::Key_Return);
    EXPECT_EQ(overlayPixels(), 0);
    EXPECT_EQ(doc.set.finishedChromosomes(), 13);

    QTest::mouseClick(picture(), Qt::LeftButton, {}, onChromosome(1));
    EXPECT_EQ(doc.proposals.shown.size(), 1u);
    QTest::mouseDClick(picture(), Qt::LeftButton, {}, onChromosome(1));
    EXPECT_EQ(doc.proposals.shown.size(), 0u);
    EXPECT_EQ(doc.set.finishedChromosomes(), 14);
    EXPECT_TRUE(doc.set.ChromosomeDone);

    action("mnuProposeAtClick")->trigger();
    EXPECT_FALSE(action("mnuProposeAtClick")->isChecked());
    QTest::mouseClick(picture(), Qt::LeftButton, {}, onChromosome(2));
    EXPECT_FALSE(doc.set.ChromosomeDone); // an ordinary tracing click again
    EXPECT_TRUE(dialogs.prompts().empty());
}

TEST_F(ProposalWindow, ProposeAllRunsInTheBackgroundAndClicksAcceptOrRejectOne)
{
    action("mnuProposeAll")->trigger();
    ASSERT_EQ(doc.proposals.shown.size(), untraced.size());
    const int all = overlayPixels();
    EXPECT_GT(all, 20 * static_cast<int>(untraced.size()));

    QTest::mouseClick(picture(), Qt::LeftButton, {}, onChromosome(0));
    QTest::mouseClick(picture(), Qt::RightButton, {}, onChromosome(1));
    EXPECT_EQ(doc.set.finishedChromosomes(), 13);
    EXPECT_EQ(doc.proposals.shown.size(), untraced.size() - 2);
    EXPECT_LT(overlayPixels(), all);

    QTest::keyClick(picture(), Qt::Key_Escape);
    EXPECT_EQ(overlayPixels(), 0);
    EXPECT_EQ(doc.set.finishedChromosomes(), 13);
    EXPECT_FALSE(action("mnuAcceptAllProposals")->isEnabled());
}

} // namespace
} // namespace kg
