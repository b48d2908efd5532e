/*
 * Checks a bubble of help text that a button shows on request: its text, its place, how long it
 * stays and what hides it. The tests call ShowTooltip and then let frames pass, because hiding has
 * two stages: the tooltip stops counting as shown, and its object must be inactive within a
 * further 0.3 s.
 */
#include "platform/ui/tooltip_trigger.hpp"

#include <gtest/gtest.h>

#include "platform/engine/world.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_factory.hpp"
#include "platform/ui/view.hpp"
#include "tests/platform/ui/ui_fixture.hpp"

using platform::TooltipTrigger;

namespace {

class TooltipTriggerTest : public UiFixture {
  protected:
    void SetUp() override {
        platform::Button* hint = platform::ui::CreateButton(*world, nullptr, "Hint", "?");
        trigger = hint->gameObject().AddComponent<TooltipTrigger>();
        trigger->text = "Try shaking the phone";
        Step();
    }
    TooltipTrigger* trigger = nullptr;
};

TEST_F(TooltipTriggerTest, ShowsItsTextForAWhile) {
    trigger->ShowTooltip();
    EXPECT_TRUE(trigger->IsTooltipShown());
    ASSERT_TRUE(trigger->tooltip);
    EXPECT_EQ(trigger->tooltipText->text, "Try shaking the phone");
    // Above the button.
    const auto bubble = trigger->tooltip->gameObject().GetComponent<platform::RectTransform>();
    const auto button = trigger->gameObject().GetComponent<platform::RectTransform>();
    RunFor(0.3);
    // A rectangle's y is its bottom edge, so y plus height is the top of the button.
    EXPECT_GE(bubble->WorldRect().y, button->WorldRect().y + button->WorldRect().height);
    // The 0.3 s already run are taken off, so the check falls 0.05 s after the tooltip's time is
    // up.
    RunFor(platform::theme::TooltipSeconds - 0.3 + 0.05);
    EXPECT_FALSE(trigger->IsTooltipShown());
    RunFor(0.3);
    EXPECT_FALSE(trigger->tooltip->gameObject().activeSelf());
}

TEST_F(TooltipTriggerTest, ATapHidesItAndShowingAgainRestartsItsTime) {
    trigger->showSeconds = 0;  // until tapped
    trigger->ShowTooltip();
    RunFor(5);
    EXPECT_TRUE(trigger->IsTooltipShown());
    Tap({100, 1800});
    EXPECT_FALSE(trigger->IsTooltipShown());

    trigger->showSeconds = 1;
    trigger->ShowTooltip();
    RunFor(0.8);
    trigger->ShowTooltip();
    RunFor(0.8);
    // By now 1.6 s have passed since the first show but 0.8 s since the second; the next 0.3 s
    // make it 1.1 s and end it.
    EXPECT_TRUE(trigger->IsTooltipShown()) << "1 s from the second show";
    RunFor(0.3);
    EXPECT_FALSE(trigger->IsTooltipShown());
}

TEST_F(TooltipTriggerTest, UsesAConfiguredPanel) {
    platform::View* panel = platform::ui::CreateView(*world, nullptr, "Panel", false, {500, 200});
    platform::Text* label =
        platform::ui::CreateText(*world, &panel->gameObject(), "Label", "", {400, 100});
    trigger->tooltip = panel;
    trigger->ShowTooltip();
    EXPECT_TRUE(panel->IsVisible());
    EXPECT_EQ(label->text, "Try shaking the phone") << "the first label in the panel";
    EXPECT_EQ(trigger->gameObject().ChildCount(), 1u) << "only its label: no bubble built";
}

}  // namespace
