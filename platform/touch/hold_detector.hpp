#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/event.hpp"
#include "platform/engine/ref.hpp"
#include "platform/touch/touch_target.hpp"

namespace platform {

class TouchSelectable;

// Detects a finger held down: when a qualifying finger has stayed down for minimumHoldTime
// (real time) without moving farther than movementTolerance from where it was pressed,
// onHeld is raised, once per press. A finger that moves beyond the tolerance or lifts
// earlier cancels its press.
//
// Which fingers qualify: by default any finger on the screen that did not start over the UI.
// requireStartOnObject limits them to presses on this object (which then is a touch target);
// requiredSelectable to fingers that the given TouchSelectable accepts when the time is
// reached (its selecting finger, or any finger while it is selected: see its
// onlySelectingFingers); ignoreStartedOverUi = false lets fingers that started over the UI in.
class HoldDetector : public TouchTarget {
    PLATFORM_COMPONENT(HoldDetector, TouchTarget)
  public:
    HoldDetector() { ignoreStartedOverUi = true; }

    // Seconds a finger must stay down. Default 1.
    float minimumHoldTime = 1;
    // How far (world units) a finger may drift from its press position and still hold.
    // Default 40.
    float movementTolerance = 40;
    // When set, only fingers this selectable accepts; none (default): no such requirement.
    Ref<TouchSelectable> requiredSelectable;
    // Only fingers pressed on this object. Default false.
    bool requireStartOnObject = false;

    // A finger reached the hold time (once per press).
    Event<> onHeld;
    // True when the first finger reaches the hold time, false when the last held finger lifts
    // or moves beyond the tolerance.
    Event<bool> onHeldChanged;

    // The presses under way that have not reached the hold time start counting it again
    // from now (held ones stay held): for a wait that starts over when something else happens.
    void Restart();

    // Some finger is holding now.
    bool IsHeld() const { return heldCount_ > 0; }

    bool TakesTouches() const override { return requireStartOnObject && IsActiveAndEnabled(); }
    // Negative times or tolerances are taken as 0, with a warning.
    void Awake() override;
    // Presses under way are forgotten, without onHeldChanged.
    void OnDisable() override;

  protected:
    void HandleFingerDown(const Finger& finger) override;
    void HandleFingerUpdate(const Finger& finger) override;
    void HandleFingerUp(const Finger& finger) override;

  private:
    struct Press {
        std::uint64_t serial = 0;
        bool held = false;
        bool restart = false;  // count from the next update on
        float since = 0;       // the finger's age from which the hold time counts
    };

    Press* Find(std::uint64_t serial);
    // Takes the press out; a held one may end the hold.
    void End(std::uint64_t serial);

    std::vector<Press> presses_;
    int heldCount_ = 0;
};

}  // namespace platform
