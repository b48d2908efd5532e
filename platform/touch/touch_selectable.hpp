#pragma once

#include <cstdint>

#include "platform/engine/event.hpp"
#include "platform/touch/touch_target.hpp"

namespace platform {

// Selection by finger: a finger pressed on the object selects it, lifting that finger
// deselects it. One finger at a time; a press that lands while the object is selected does
// nothing. A press selects the nearest enabled TouchSelectable at or above the topmost touch
// target under it (a child's collider can select its parent).
//
// Switch it off with SetEnabled(false): the object can no longer be picked up, and a selection
// in progress ends without onDeselected. DragFollow, DropQuery and RevertMotion on the same
// object build on it; detectors can be told to use only its selecting finger (HoldDetector).
class TouchSelectable : public TouchTarget {
    PLATFORM_COMPONENT(TouchSelectable, TouchTarget)
  public:
    // For detectors that require this selectable: true, they use only the finger that
    // selected it; false (default), any of their fingers while it is selected.
    bool onlySelectingFingers = false;

    // A finger pressed on the object and selected it (in the frame of the press, before any
    // component's Update).
    Event<> onSelected;
    // The selection ended: its finger was lifted or cancelled, or Deselect() was called.
    Event<> onDeselected;
    // The selecting finger was lifted (not cancelled), at its release position; raised just
    // before onDeselected of the same release. Drop queries listen here.
    Event<Finger> onSelectingFingerUp;

    bool IsSelected() const { return serial_ != 0; }
    // The finger holding the selection, or nullptr.
    const Finger* SelectingFinger() const;
    // Its serial, 0 when not selected.
    std::uint64_t SelectingSerial() const { return serial_; }
    // True when a detector that requires this selectable may use the finger (see
    // onlySelectingFingers).
    bool Accepts(const Finger& finger) const;
    // Lets go of the selecting finger and raises onDeselected; does nothing when not selected.
    void Deselect();

    void OnDisable() override;

  protected:
    void HandleFingerDown(const Finger& finger) override;
    void HandleFingerUp(const Finger& finger) override;

  private:
    std::uint64_t serial_ = 0;
};

}  // namespace platform
