#pragma once

#include "platform/engine/component.hpp"
#include "platform/touch/finger.hpp"

namespace platform {

class FingerTracker;

// The base of the touch components that take fingers on their object (TouchSelectable,
// Dial, TapSequence, PinchScale, HoldDetector). While one takes touches its object is a
// touch target (see TouchPicker), and it hears the FingerTracker's notifications through the
// three Handle hooks, from OnEnable to OnDisable. Subclasses that override OnEnable or
// OnDisable call these first.
class TouchTarget : public Component {
    PLATFORM_COMPONENT(TouchTarget, Component)
  public:
    // True: fingers that started over the UI are ignored. Default false, because the object
    // is often a UI element itself (a button, a picture of a UI level); set it on objects in
    // the world that lie behind the UI. HoldDetector starts with it true.
    bool ignoreStartedOverUi = false;

    // Whether this component makes its object a touch target now. Default: while enabled on
    // an active object.
    virtual bool TakesTouches() const { return IsActiveAndEnabled(); }

    void OnEnable() override;
    void OnDisable() override;

  protected:
    TouchTarget() = default;

    FingerTracker& Tracker() const;
    // The finger is not covered by the UI (Finger::coveredByUi) and passes ignoreStartedOverUi.
    bool Admits(const Finger& finger) const;
    // The finger was pressed on this object (or inside it) and is admitted.
    bool PressedOnObject(const Finger& finger) const;

    // From the FingerTracker's notifications of the same names (see there for the order).
    virtual void HandleFingerDown(const Finger&) {}
    virtual void HandleFingerUpdate(const Finger&) {}
    virtual void HandleFingerUp(const Finger&) {}
};

}  // namespace platform
