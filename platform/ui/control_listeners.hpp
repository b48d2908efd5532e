#pragma once

#include "platform/engine/ref.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/toggle.hpp"

namespace platform {

// The moment of a control's use that a listener hears.
enum class ControlMoment {
    Press,  // the touch itself, before the click (onPress of either control): for feedback
    Click,  // the button's onClick; the toggle's onValueChanged (its click is its change)
};

// Finds the Button, then the Toggle, on `owner`'s object, keeps them in `button` and `toggle`
// (none when absent), and has each call `method` on `owner` at `moment`; the calls stop once
// the owner is gone. The controls must be on the object before `owner` wakes.
template <class T>
void ListenToControls(T* owner, void (T::*method)(), ControlMoment moment, Ref<Button>& button,
                      Ref<Toggle>& toggle) {
    if (Button* found = owner->template GetComponent<Button>()) {
        button = found;
        if (moment == ControlMoment::Press) {
            found->onPress.AddListener(owner, method);
        } else {
            found->onClick.AddListener(owner, method);
        }
    }
    if (Toggle* found = owner->template GetComponent<Toggle>()) {
        toggle = found;
        if (moment == ControlMoment::Press) {
            found->onPress.AddListener(owner, method);
        } else {
            found->onValueChanged.AddListener(owner, [owner, method](bool) { (owner->*method)(); });
        }
    }
}

}  // namespace platform
