/*
 * Drives one switch by taps, setters and a direct field write, and compares its value, knob and
 * mark with the events it raises. SetUp hooks two listeners that fill changes and presses, so a
 * test can tell a silent change from a reported one. The switch starts on, which makes the first
 * turn report false.
 */
#include "platform/ui/toggle.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/world.hpp"
#include "platform/ui/toggle_switch.hpp"
#include "platform/ui/ui_factory.hpp"
#include "tests/platform/ui/ui_fixture.hpp"

using platform::Toggle;

namespace {

class ToggleTest : public UiFixture {
  protected:
    void SetUp() override {
        toggle = platform::ui::CreateToggle(*world, nullptr, "Music", true);
        toggle->onValueChanged.AddListener([this](bool on) { changes.push_back(on); });
        toggle->onPress.AddListener([this] { ++presses; });
        Step();
    }
    Toggle* toggle = nullptr;
    std::vector<bool> changes;
    int presses = 0;
};

TEST_F(ToggleTest, AClickFlipsItAndReportsTheNewValue) {
    Tap(CentreOf(*toggle));
    EXPECT_FALSE(toggle->IsOn());
    Tap(CentreOf(*toggle));
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));
    EXPECT_EQ(presses, 2) << "the press fires whichever way it turns";
}

TEST_F(ToggleTest, SetByCodeWithOrWithoutNotifying) {
    toggle->SetIsOnWithoutNotify(false);
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_TRUE(changes.empty());
    toggle->SetIsOn(false);  // the same value: nothing to report
    EXPECT_TRUE(changes.empty());
    toggle->SetIsOn(true);
    // The silent call above left the switch off, so this is a real change and adds the one entry.
    EXPECT_EQ(changes, (std::vector<bool>{true}));
    EXPECT_EQ(presses, 0) << "code is not a finger";
}

TEST_F(ToggleTest, TheSwitchSlidesToTheNewSideAndTheMarkFollowsTheValue) {
    EXPECT_NE(toggle->GetComponent<platform::ToggleSwitch>(), nullptr) << "switch look added";
    EXPECT_FLOAT_EQ(toggle->KnobPosition(), 1) << "created on: starts on the on side";
    platform::GameObject* mark = world->CreateObject("Check", &toggle->gameObject());
    toggle->graphic = mark;
    toggle->SetIsOnWithoutNotify(false);
    EXPECT_FALSE(mark->activeSelf());
    // The mark has changed at once, but the knob needs frames: two of them leave it strictly
    // between 1 and 0, and 0.2 s more must bring it to 0.
    Step(2);
    const float halfway = toggle->KnobPosition();
    EXPECT_GT(halfway, 0);
    EXPECT_LT(halfway, 1);
    RunFor(0.2);
    EXPECT_FLOAT_EQ(toggle->KnobPosition(), 0);
    toggle->isOn = true;  // a direct write jumps
    EXPECT_FLOAT_EQ(toggle->KnobPosition(), 1);
}

TEST_F(ToggleTest, ANonInteractableToggleDoesNotTurn) {
    toggle->SetInteractable(false);
    Tap(CentreOf(*toggle));
    // Click is tried besides the tap because code can reach the control without any finger.
    toggle->Click();
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(presses, 0);
}

}  // namespace
