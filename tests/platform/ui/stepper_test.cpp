/*
 * Checks a control that steps a number up and down between two bounds with a plus and a minus
 * button. Make builds one through the factory and records its change events in a list. The tests
 * click or tap the buttons, or set the value directly, and then look at the value, the label, the
 * events and whether the buttons take input.
 */
#include "platform/ui/stepper.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/world.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_factory.hpp"
#include "tests/platform/ui/ui_fixture.hpp"

using platform::Stepper;

namespace {

class StepperTest : public UiFixture {
  protected:
    Stepper* Make(float min, float max, float step, float start) {
        Stepper* stepper =
            platform::ui::CreateStepper(*world, nullptr, "Stepper", min, max, step, start);
        // The listener is added after the stepper is built, so the list starts empty and holds
        // later changes only.
        stepper->onValueChanged.AddListener([this](float v) { changes.push_back(v); });
        return stepper;
    }
    std::vector<float> changes;
};

struct StepCase {
    const char* name;
    float min, max, step, start;
    const char* presses;  // '+' and '-' clicks, in order
    float expected;
    const char* label;
};

TEST_F(StepperTest, StepsWithinItsBounds) {
    // With bounds 0 to 10 and step 3, four clicks give 3, 6, 9 and then 10, where the bound cuts
    // the step short. One click back gives 9, not 10 - 3 = 7: the grid counts from the lower
    // bound.
    const StepCase cases[] = {
        {"up from the start", 0, 10, 1, 2, "+++", 5, "5"},
        {"down to the lower bound and no further", 0, 10, 1, 2, "----", 0, "0"},
        {"up to the upper bound and no further", 0, 3, 1, 1, "+++++", 3, "3"},
        {"a step that passes the bound stops at it", 0, 10, 3, 0, "++++", 10, "10"},
        {"and steps back onto the grid", 0, 10, 3, 0, "++++-", 9, "9"},
        {"start outside the bounds is clamped", 1, 5, 1, 9, "", 5, "5"},
        {"fractional steps land exactly", 0, 1, 0.1f, 0, "+++", 0.3f, "0.3"},
        {"negative range", -5, -1, 2, -5, "+", -3, "-3"},
        {"half steps", 0, 2, 0.5f, 1, "-", 0.5f, "0.5"},
    };
    for (const StepCase& c : cases) {
        Stepper* stepper = Make(c.min, c.max, c.step, c.start);
        for (const char* p = c.presses; *p; ++p)
            (*p == '+' ? stepper->plusButton : stepper->minusButton)->Click();
        // Compared without a tolerance, so rounding errors that pile up over the fractional steps
        // would fail here.
        EXPECT_EQ(stepper->Value(), c.expected) << c.name;
        EXPECT_EQ(stepper->valueText->text, c.label) << c.name;
        world->Destroy(&stepper->gameObject());
    }
}

TEST_F(StepperTest, FingersOnItsButtonsChangeTheValueAndTheEventFiresOnlyOnChange) {
    Stepper* stepper = Make(0, 2, 1, 1);
    Step();
    EXPECT_EQ(stepper->Value(), 1);
    Tap(CentreOf(*stepper->plusButton));
    Tap(CentreOf(*stepper->plusButton));  // at the bound: the button no longer takes input
    Tap(CentreOf(*stepper->minusButton));
    // Two events for three taps: 1 to 2, nothing at the bound, then 2 to 1.
    EXPECT_EQ(changes, (std::vector<float>{2, 1}));
    // Setting the value it already has raises no event. The silent setter raises none either, but
    // it still updates the buttons, as the checks below show.
    stepper->SetValue(1);
    stepper->SetValueWithoutNotify(0);
    EXPECT_EQ(changes, (std::vector<float>{2, 1}));
    EXPECT_EQ(stepper->Value(), 0);
    EXPECT_FALSE(stepper->minusButton->IsInteractable()) << "dimmed at the lower bound";
    EXPECT_TRUE(stepper->plusButton->IsInteractable());
}

TEST_F(StepperTest, BadSettingsAreFixedWithAWarningEach) {
    Stepper* stepper = Make(10, 0, 0, 4);
    EXPECT_EQ(log.Texts(platform::LogLevel::Warning).size(), 2u);
    EXPECT_TRUE(log.Contains("maxValue is below minValue"));
    EXPECT_TRUE(log.Contains("step must be above 0"));
    stepper->Increment();
    // The results fit bounds turned round to 0 and 10 and a step of 1: 4 goes to 5, and 50 is cut
    // to 10.
    EXPECT_EQ(stepper->Value(), 5);
    stepper->SetValue(50);
    EXPECT_EQ(stepper->Value(), 10);
}

TEST_F(StepperTest, UsesTheButtonsAndLabelItIsGiven) {
    platform::GameObject* root = world->CreateObject("Level");
    platform::Button* minus = platform::ui::CreateButton(*world, root, "Less", "-");
    platform::Button* plus = platform::ui::CreateButton(*world, root, "More", "+");
    platform::Text* label = platform::ui::CreateText(*world, root, "Shown", "", {200, 100});
    // Built apart from the object so that the buttons and the label are in place before Attach;
    // the stepper then uses them instead of making its own. Attach takes over the ownership, and
    // the pointer it returns is used from then on.
    auto owned = std::make_unique<Stepper>();
    owned->minusButton = minus;
    owned->plusButton = plus;
    owned->valueText = label;
    owned->startValue = 4;
    auto* stepper = static_cast<Stepper*>(root->Attach(std::move(owned)));
    EXPECT_EQ(root->ChildCount(), 3u) << "builds nothing of its own";
    plus->Click();
    EXPECT_EQ(stepper->Value(), 5);
    EXPECT_EQ(label->text, "5");
    // Destroys the component alone; the buttons and the label belong to the object and live on, so
    // the button can still be clicked.
    world->Destroy(stepper);
    plus->Click();  // a destroyed stepper no longer listens
    EXPECT_EQ(label->text, "5");
}

}  // namespace
