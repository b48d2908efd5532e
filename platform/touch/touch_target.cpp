/*
 * Connects a component to the FingerTracker while it is enabled and gives subclasses the tests for
 * which fingers they may use. Nothing here filters a finger before a hook gets it, so each hook
 * has to call Admits or PressedOnObject itself.
 */
#include "platform/touch/touch_target.hpp"

#include "platform/engine/world.hpp"
#include "platform/touch/finger_tracker.hpp"
#include "platform/touch/touch_picker.hpp"

namespace platform {

void TouchTarget::OnEnable() {
    FingerTracker& tracker = Tracker();
    // The hooks are virtual, so a subclass's override is what gets called.
    tracker.onFingerDown.AddListener(this, &TouchTarget::HandleFingerDown);
    tracker.onFingerUpdate.AddListener(this, &TouchTarget::HandleFingerUpdate);
    tracker.onFingerUp.AddListener(this, &TouchTarget::HandleFingerUp);
}

// Must mirror OnEnable pair by pair, or a hook would stay connected after the component is
// disabled.
void TouchTarget::OnDisable() {
    FingerTracker& tracker = Tracker();
    tracker.onFingerDown.RemoveListener(this, &TouchTarget::HandleFingerDown);
    tracker.onFingerUpdate.RemoveListener(this, &TouchTarget::HandleFingerUpdate);
    tracker.onFingerUp.RemoveListener(this, &TouchTarget::HandleFingerUp);
}

FingerTracker& TouchTarget::Tracker() const {
    return world().Get<FingerTracker>();
}

// A finger covered by the UI is refused whatever the flag says; the flag additionally refuses
// those that started there.
bool TouchTarget::Admits(const Finger& finger) const {
    return !finger.coveredByUi && !(ignoreStartedOverUi && finger.startedOverUi);
}

bool TouchTarget::PressedOnObject(const Finger& finger) const {
    return Admits(finger) && TouchPicker::PressedOn(finger, gameObject());
}

}  // namespace platform
