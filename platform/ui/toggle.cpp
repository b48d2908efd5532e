/*
 * Keeps an on/off value and a knob position that follows it. A click ends in SetIsOn, which stores
 * the value, starts the slide through ShowValue and notifies last, so listeners already see the
 * new state. Waking and enabling also go through ShowValue, but jump instead of sliding.
 */
#include "platform/ui/toggle.hpp"

#include "platform/engine/world.hpp"
#include "platform/tween/tween_runner.hpp"
#include "platform/ui/theme.hpp"
#include "platform/ui/toggle_switch.hpp"

namespace platform {

void Toggle::SetIsOn(bool value) {
    if (value == isOn) return;
    isOn = value;
    ShowValue(true);
    onValueChanged.Invoke(value);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    if (value == isOn) return;
    isOn = value;
    ShowValue(true);
}

void Toggle::Click() {
    if (IsInteractable()) OnClicked();
}

float Toggle::KnobPosition() const {
    // The field was written directly: jump to it.
    if (knobFor_ != isOn && !knobTween_.IsActive()) {
        // A running slide is left alone; the mismatch is settled by the first read after it ends.
        knobFor_ = isOn;
        knob_ = isOn ? 1.0f : 0.0f;
    }
    return knob_;
}

void Toggle::Awake() {
    UiSelectable::Awake();
    if (drawSwitch && !GetComponent<ToggleSwitch>()) gameObject().AddComponent<ToggleSwitch>();
    ShowValue(false);
}

void Toggle::OnEnable() {
    ShowValue(false);
}

void Toggle::OnDestroy() {
    UiSelectable::OnDestroy();
    knobTween_.Kill();
}

void Toggle::ShowValue(bool animate) {
    if (GameObject* mark = graphic.get(); mark && mark->activeSelf() != isOn) mark->SetActive(isOn);
    const float goal = isOn ? 1.0f : 0.0f;
    knobFor_ = isOn;
    // The old slide has to go first, or two tweens would write knob_ after a quick second click.
    knobTween_.Kill();
    if (!animate || !IsActiveAndEnabled()) {
        knob_ = goal;
        return;
    }
    knobTween_ = world()
                     .Get<TweenRunner>()
                     .To(
                         Ref<Object>(this), [this] { return knob_; },
                         [this](float v) { knob_ = v; }, goal, theme::ToggleSeconds)
                     .SetEase(Ease::OutCubic)
                     .SetRealTime(true);
}

}  // namespace platform
