#pragma once

#include "platform/engine/event.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/ref.hpp"
#include "platform/tween/tween.hpp"
#include "platform/ui/ui_selectable.hpp"

namespace platform {

// An on/off control. A click (see UiSelectable) flips it and fires onValueChanged with the
// new value; onPress fires at the touch, before, whichever way it turns. Code sets it with
// or without notifying.
//
// Look: with drawSwitch (the default) it is drawn as a sliding switch by a ToggleSwitch
// graphic, added when the toggle wakes without one; the knob slides in theme::ToggleSeconds
// of real time while the toggle is on screen and jumps otherwise. An optional `graphic`
// object (a check mark) is kept active exactly while the toggle is on.
class Toggle : public UiSelectable {
    PLATFORM_COMPONENT(Toggle, UiSelectable)
  public:
    // The value. Writing it directly changes the look but fires nothing; prefer the setters.
    bool isOn = false;
    // Fired with the new value when a click or SetIsOn changes it (never for the same value).
    Event<bool> onValueChanged;
    // Optional object shown while on, hidden while off.
    Ref<GameObject> graphic;
    // Draw the switch look (adds a ToggleSwitch on wake). Default true.
    bool drawSwitch = true;

    bool IsOn() const { return isOn; }
    // Sets the value; fires onValueChanged when it changes.
    void SetIsOn(bool value);
    // Sets the value without firing anything (for loading saved settings).
    void SetIsOnWithoutNotify(bool value);
    // Clicks the toggle from code: flips it, as a finger would, if it takes input.
    void Click();

    // Where the knob is drawn: 0 = off side .. 1 = on side.
    float KnobPosition() const;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

  protected:
    void OnClicked() override { SetIsOn(!isOn); }

  private:
    void ShowValue(bool animate);

    mutable float knob_ = 0;
    mutable bool knobFor_ = false;  // the value knob_ is heading for
    Tween knobTween_;
};

}  // namespace platform
