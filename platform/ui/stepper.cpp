/*
 * Keeps a number within two bounds, steps it with two buttons and shows it in a text. value_
 * counts only after Settle has run; before that Value answers from startValue, and a value set by
 * code before Awake is kept. Buttons call Move, which picks the next grid point and passes it to
 * SetValue; that stores through SetValueWithoutNotify, which clamps and refreshes, and then fires
 * the event if the value changed.
 */
#include "platform/ui/stepper.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/engine/game_object.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/number_text.hpp"
#include "platform/engine/world.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/theme.hpp"
#include "platform/ui/ui_factory.hpp"

namespace platform {

float Stepper::StepSize() const {
    // Zero, negative, infinite and NaN steps become 1, so the division in Move is by a positive
    // number.
    return std::isfinite(step) && step > 0 ? step : 1.0f;
}

float Stepper::Clamp(float value) const {
    // Sorted here because std::clamp needs low <= high, and the fields may be reversed before
    // Awake or set so later.
    const float low = std::min(minValue, maxValue);
    const float high = std::max(minValue, maxValue);
    if (!std::isfinite(value)) return low;
    return std::clamp(value, low, high);
}

float Stepper::Value() const {
    return woken_ ? value_ : Clamp(startValue);
}

void Stepper::SetValue(float value) {
    const float before = Value();
    SetValueWithoutNotify(value);
    // Compares the clamped result, so a step against a bound fires nothing.
    if (value_ != before) onValueChanged.Invoke(value_);
}

void Stepper::SetValueWithoutNotify(float value) {
    Settle();
    value_ = Clamp(value);
    Refresh();
}

void Stepper::Increment() {
    Move(1);
}
void Stepper::Decrement() {
    Move(-1);
}

void Stepper::Move(int steps) {
    Settle();
    const double size = StepSize();
    // The grid begins at the clamped startValue, not at minValue.
    const double start = Clamp(startValue);
    // To the next grid point in that direction: from a value off the grid (a bound, or set by
    // code) that is the nearest one beyond it, not a whole step away.
    const double at = (value_ - start) / size;
    // From 0 with step 5, the value 7 is at 1.4: up gives index 1 + 1, so 10, and down gives 2 -
    // 1, so 5. The margin absorbs rounding: 2.99999 counts as 3, and a press up goes to 4.
    const double index = steps > 0 ? std::floor(at + 1e-4) : std::ceil(at - 1e-4);
    SetValue(static_cast<float>(start + (index + steps) * size));
}

std::string Stepper::Format(float value) const {
    int places = decimals;
    if (places < 0) {
        places = 0;
        const double size = StepSize();
        // Finds the fewest decimals, up to 3, that write the step exactly: 0.25 gives 2.5 and then
        // 25, so two places.
        while (places < 3 && std::fabs(size * std::pow(10.0, places) -
                                       std::round(size * std::pow(10.0, places))) > 1e-4)
            ++places;
    }
    places = std::min(places, 6);
    std::string text = FixedText(value, places);
    // "-0.0" reads oddly for a value that rounds to zero.
    if (text[0] == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
    return text;
}

void Stepper::Settle() {
    if (woken_) return;
    woken_ = true;
    value_ = Clamp(startValue);
}

void Stepper::Awake() {
    const std::string where = "Stepper '" + gameObject().Path() + "': ";
    if (maxValue < minValue) {
        LogWarning(where + "maxValue is below minValue; using them the other way round");
        std::swap(minValue, maxValue);
    }
    if (!(std::isfinite(step) && step > 0)) LogWarning(where + "step must be above 0; using 1");
    // Does nothing if code has already set a value.
    Settle();
    // Must come before BuildDefaultLook, which sizes the buttons from this rectangle.
    RectTransform::Require(gameObject());
    // One assigned button is enough to skip the default look; the other then stays absent.
    if (!minusButton && !plusButton) BuildDefaultLook();
    if (minusButton) minusButton->onClick.AddListener(this, &Stepper::Decrement);
    if (plusButton) plusButton->onClick.AddListener(this, &Stepper::Increment);
    Refresh();
}

void Stepper::OnDestroy() {
    // Buttons assigned from elsewhere may outlive this component and must not call it afterwards.
    if (minusButton) minusButton->onClick.RemoveListener(this, &Stepper::Decrement);
    if (plusButton) plusButton->onClick.RemoveListener(this, &Stepper::Increment);
}

void Stepper::Refresh() {
    // Awake refreshes at its end, once value_ is set.
    if (!woken_) return;
    const float low = std::min(minValue, maxValue);
    const float high = std::max(minValue, maxValue);
    if (minusButton) minusButton->SetInteractable(value_ > low);
    if (plusButton) plusButton->SetInteractable(value_ < high);
    if (valueText) valueText->SetText(Format(value_));
}

void Stepper::BuildDefaultLook() {
    GameObject& self = gameObject();
    const RectTransform* rect = self.GetComponent<RectTransform>();
    const Vec2 size = rect ? rect->size() : theme::StepperSize;
    // Square buttons as high as the element, but not below the smallest touch size.
    const float side = std::max(size.y, theme::MinTouchTarget);
    Button* minus = ui::CreateButton(world(), &self, "Minus", "\u2212", {side, side});
    minus->GetComponent<RectTransform>()->Place({0, 0.5f}, {0, 0}, {side, side}, {0, 0.5f});
    Button* plus = ui::CreateButton(world(), &self, "Plus", "+", {side, side});
    plus->GetComponent<RectTransform>()->Place({1, 0.5f}, {0, 0}, {side, side}, {1, 0.5f});
    Text* label = ui::CreateText(world(), &self, "Value", "", {0, 0}, theme::FontHeading);
    // Leaves room for a button and a gap on both sides.
    label->rectTransform()->Stretch(side + theme::Spacing, 0, side + theme::Spacing, 0);
    label->bold = true;
    minusButton = minus;
    plusButton = plus;
    if (!valueText) valueText = label;
}

}  // namespace platform
