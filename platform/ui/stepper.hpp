#pragma once

#include <string>

#include "platform/engine/component.hpp"
#include "platform/engine/event.hpp"
#include "platform/engine/ref.hpp"

namespace platform {

class Button;
class Text;

// A number between a minus and a plus button. Each click moves the value one step, within
// [minValue, maxValue] (a step that would pass a bound stops at it); the label shows the
// value, and the button that would pass a bound is not interactable there.
//
// Values stay on the grid startValue + k * step, computed afresh each time (no drift from
// adding steps up), so integral steps give exact integers that compare equal to the answer.
//
// Buttons and label come from the scene (minusButton, plusButton, valueText); when the
// stepper wakes without buttons it builds its own in the theme's look: a square minus button
// at the left edge, a plus button at the right, the label between.
//
// Bad settings never stop the game: maxValue below minValue swaps them, a step that is not
// positive counts as 1; each logs one warning when the stepper wakes.
class Stepper : public Component {
    PLATFORM_COMPONENT(Stepper, Component)
  public:
    float minValue = 0;
    float maxValue = 10;
    float step = 1;
    float startValue = 0;  // clamped into the bounds
    Ref<Button> minusButton;
    Ref<Button> plusButton;
    Ref<Text> valueText;
    // Decimals shown by the label; -1 (default): as many as the step has (up to 3).
    int decimals = -1;
    // Fired with the new value when a click or SetValue changes it.
    Event<float> onValueChanged;

    // The current value (before the stepper wakes: the start value, clamped).
    float Value() const;
    // Clamps into the bounds and sets; fires onValueChanged when it changes. No grid snap:
    // code may set any value in the bounds.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // One step up / down, as the plus / minus button does.
    void Increment();
    void Decrement();
    // The label's text for `value`.
    std::string Format(float value) const;

    void Awake() override;
    void OnDestroy() override;

  private:
    void Settle();
    float Clamp(float value) const;
    float StepSize() const;
    void Move(int steps);
    void Refresh();
    void BuildDefaultLook();

    float value_ = 0;
    bool woken_ = false;
};

}  // namespace platform
