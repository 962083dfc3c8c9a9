#include "commands/overlay_commands.h"

#include "command_fixture.h"

#include <gtest/gtest.h>

namespace kg {
namespace {

struct ToggleCase {
    Overlay overlay;
    const char* item;
    bool checkedBefore;
    friend void PrintTo(const ToggleCase& c, std::ostream* os)
    {
        *os << c.item << (c.checkedBefore ? " checked" : " unchecked");
    }
};

class OverlayToggle : public test::CommandFixture, public ::testing::WithParamInterface<ToggleCase> {};

TEST_P(OverlayToggle, FlipsItsMarkAndFlagTogetherThenRepaints)
{
    const auto [overlay, item, checkedBefore] = GetParam();
    view.HideOldTracing = view.HideOldText = checkedBefore;
    menus.setChecked(item, checkedBefore);
    std::vector<std::pair<bool, bool>> repaints; // the two flags as each repaint saw them
    window.onPictureChanged = [&] { repaints.emplace_back(view.HideOldTracing, view.HideOldText); };

    toggleOverlay(doc, services, overlay);

    const bool hidden = !checkedBefore;
    const bool tracingHidden = overlay == Overlay::HideOldTracing ? hidden : checkedBefore;
    const bool textHidden = overlay == Overlay::HideOldText ? hidden : checkedBefore;
    EXPECT_EQ(menus.item(item).checked, hidden);
    EXPECT_STREQ(menuItemOf(overlay), item);
    EXPECT_EQ(repaints, (std::vector<std::pair<bool, bool>>{{tracingHidden, textHidden}}));
}

INSTANTIATE_TEST_SUITE_P(BothOptionsBothWays, OverlayToggle,
                         ::testing::Values(ToggleCase{Overlay::HideOldTracing, "mnuImageHideTracing", false},
                                           ToggleCase{Overlay::HideOldTracing, "mnuImageHideTracing", true},
                                           ToggleCase{Overlay::HideOldText, "mnuImageHideText", false},
                                           ToggleCase{Overlay::HideOldText, "mnuImageHideText", true}));

} // namespace
} // namespace kg
