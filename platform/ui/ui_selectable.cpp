/*
 * Turns finger events into presses, clicks and a shrinking, springing look. UiInput calls
 * PointerDown, PointerOver and PointerUp, which keep one entry per finger in presses_; UpdateLook
 * then compares IsPressed with the look last shown and starts a scale tween only on a change.
 * Subclasses react through OnPressed and OnClicked.
 */
#include "platform/ui/ui_selectable.hpp"

#include <algorithm>

#include "platform/engine/game_object.hpp"
#include "platform/engine/world.hpp"
#include "platform/tween/tween_runner.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/ui_input.hpp"

namespace platform {

bool UiSelectable::IsInteractable() const {
    return interactable && IsActiveAndEnabled() && GroupStateOf(gameObject()).interactable;
}

// Turning input off drops the current presses, so a finger still down cannot click on lifting,
// even if input is turned on again before then.
void UiSelectable::SetInteractable(bool value) {
    interactable = value;
    if (!value) {
        presses_.clear();
        UpdateLook();
    }
}

// One finger over the control is enough: with two pressing and one slid off, it still counts as
// pressed.
bool UiSelectable::IsPressed() const {
    return std::any_of(presses_.begin(), presses_.end(), [](const Press& p) { return p.over; });
}

void UiSelectable::PointerDown(int finger) {
    if (!IsInteractable()) return;
    // Keeps at most one entry per finger, which PointerUp relies on when it erases a single match.
    std::erase_if(presses_, [finger](const Press& p) { return p.finger == finger; });
    presses_.push_back({finger, true});
    UpdateLook();
    const Ref<Object> self(this);
    onPress.Invoke();
    if (!self) return;  // a press listener destroyed the control
    OnPressed();
}

// A finger without an entry changes nothing here, and UpdateLook then returns early.
void UiSelectable::PointerOver(int finger, bool over) {
    for (Press& p : presses_)
        if (p.finger == finger) p.over = over;
    UpdateLook();
}

void UiSelectable::PointerUp(int finger, bool over, bool cancelled) {
    const auto it = std::find_if(presses_.begin(), presses_.end(),
                                 [finger](const Press& p) { return p.finger == finger; });
    if (it == presses_.end()) return;  // not pressed by this finger (or reset since)
    presses_.erase(it);
    // Done before the input check, so the control springs back even if it stopped taking input
    // during the press.
    UpdateLook();
    if (!IsInteractable()) return;
    if (over)
        OnClicked();
    else if (!cancelled)
        onLiftedOff.Invoke();
}

void UiSelectable::Awake() {
    RectTransform::Require(gameObject());
    UiInput::Of(world());
}

void UiSelectable::OnDisable() {
    // With its entry gone, a finger still down on a disabled control does nothing when it lifts.
    presses_.clear();
    scaleTween_.Kill();
    if (lookPressed_) gameObject().SetLocalScale(restScale_);
    lookPressed_ = false;
}

void UiSelectable::OnDestroy() {
    scaleTween_.Kill();
}

void UiSelectable::UpdateLook() {
    const bool pressed = IsPressed();
    if (pressed == lookPressed_) return;
    AnimateScale(pressed);
}

void UiSelectable::AnimateScale(bool pressed) {
    GameObject& object = gameObject();
    // The rest size is taken when a press starts from rest; a press during the spring back
    // keeps the one from before, so quick taps never shrink the button for good.
    if (pressed && !lookPressed_ && !scaleTween_.IsActive()) restScale_ = object.localScale();
    lookPressed_ = pressed;
    scaleTween_.Kill();
    if (pressedScale == 1 || !IsActiveAndEnabled()) {
        object.SetLocalScale(restScale_);
        return;
    }
    const Vec3 rest = restScale_;
    // Only x and y shrink: a rest scale of (2, 2, 1) with pressedScale 0.9 gives (1.8, 1.8, 1).
    const Vec3 goal = pressed ? Vec3{rest.x * pressedScale, rest.y * pressedScale, rest.z} : rest;
    GameObject* target = &object;
    scaleTween_ = world()
                      .Get<TweenRunner>()
                      .To(
                          Ref<Object>(target), [target] { return target->localScale(); },
                          [target](Vec3 s) { target->SetLocalScale(s); }, goal,
                          pressed ? theme::PressSeconds : theme::ReleaseSeconds)
                      .SetEase(pressed ? Ease::OutQuad : Ease::OutBack)
                      .SetRealTime(true);
}

}  // namespace platform
