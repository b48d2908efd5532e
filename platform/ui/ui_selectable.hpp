#pragma once

#include <vector>

#include "platform/engine/component.hpp"
#include "platform/engine/event.hpp"
#include "platform/engine/vec3.hpp"
#include "platform/tween/tween.hpp"
#include "platform/ui/group_effect.hpp"
#include "platform/ui/theme.hpp"

namespace platform {

// A control that fingers press: the base of Button and Toggle. UiInput delivers the fingers:
// a finger that goes down on one of the control's graphics (or a graphic below it in the
// hierarchy without a control of its own) presses it; lifting it over the same control
// clicks it. A finger that slides off and back on before lifting still clicks; one that is
// lifted elsewhere, or cancelled, does not. Fingers are independent: two fingers on two
// controls press and click both.
//
// Look: while pressed (a pressing finger is over it) the object shrinks to pressedScale of
// its size and springs back when released, in real time. While not interactable it and
// everything below it are drawn at theme::DisabledAlpha, and it ignores fingers (it still
// stops them reaching what lies under it).
class UiSelectable : public Component, public GroupEffect {
    PLATFORM_COMPONENT(UiSelectable, Component, GroupEffect)
  public:
    // False: ignores fingers and looks dimmed. Default true.
    bool interactable = true;
    // Fired when a finger goes down on the control while it takes input, before any click:
    // for press feedback (a sound, a haptic). Separate from the click listeners.
    Event<> onPress;
    // Fired when a pressing finger is lifted away from the control while it takes input: it
    // slid off, as a drag does. No click follows; a cancelled finger fires nothing.
    Event<> onLiftedOff;
    // The object's size while pressed, relative to its rest size; 1 turns the pressed look
    // off. Default theme::PressedScale.
    float pressedScale = theme::PressedScale;

    // Takes input: interactable, enabled on an active object, and every group above allows it.
    bool IsInteractable() const;
    void SetInteractable(bool value);
    // True while a finger that went down on the control is down and over it.
    bool IsPressed() const;

    // --- Called by UiInput for each finger (id as the backend reports it). ---
    // A finger went down on the control. Ignored unless it takes input.
    void PointerDown(int finger);
    // A pressing finger moved off the control, or back onto it.
    void PointerOver(int finger, bool over);
    // A pressing finger went up (over: above the control) or was cancelled (over false).
    // A finger that went up over the control clicks it if it still takes input; one that went
    // up elsewhere fires onLiftedOff.
    void PointerUp(int finger, bool over, bool cancelled = false);

    float GroupAlpha() const override { return interactable ? 1 : theme::DisabledAlpha; }

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

  protected:
    // A finger went down on the control (after onPress).
    virtual void OnPressed() {}
    // The control was clicked: by a finger, or by code through a subclass's Click().
    virtual void OnClicked() {}

  private:
    struct Press {
        int finger;
        bool over;
    };
    void UpdateLook();
    void AnimateScale(bool pressed);

    std::vector<Press> presses_;
    bool lookPressed_ = false;
    Vec3 restScale_{1, 1, 1};
    Tween scaleTween_;
};

}  // namespace platform
