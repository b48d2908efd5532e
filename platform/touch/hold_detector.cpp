/*
 * Follows each qualifying finger as a Press, from its down event until it lifts, drifts too far or
 * is refused by the required selectable. The update handler decides when a press becomes held.
 * Presses end one by one through End, which keeps heldCount_ in step with the held presses, so
 * that onHeldChanged reports only the first hold beginning and the last one ending.
 */
#include "platform/touch/hold_detector.hpp"

#include <algorithm>

#include "platform/engine/game_object.hpp"
#include "platform/engine/log.hpp"
#include "platform/touch/touch_selectable.hpp"

namespace platform {

HoldDetector::Press* HoldDetector::Find(std::uint64_t serial) {
    for (Press& press : presses_)
        if (press.serial == serial) return &press;
    return nullptr;
}

void HoldDetector::End(std::uint64_t serial) {
    Press* press = Find(serial);
    if (!press) return;
    // Read before the erase, which leaves press pointing at a removed or shifted element.
    const bool wasHeld = press->held;
    std::erase_if(presses_, [serial](const Press& p) { return p.serial == serial; });
    if (wasHeld && --heldCount_ == 0) onHeldChanged.Invoke(false);
}

void HoldDetector::Awake() {
    if (minimumHoldTime < 0 || movementTolerance < 0) {
        LogWarning("HoldDetector on '" + gameObject().Path() +
                   "' has a negative hold time or tolerance: using 0");
        minimumHoldTime = std::max(0.0f, minimumHoldTime);
        movementTolerance = std::max(0.0f, movementTolerance);
    }
}

void HoldDetector::OnDisable() {
    presses_.clear();
    heldCount_ = 0;
    TouchTarget::OnDisable();
}

void HoldDetector::Restart() {
    // A finger's age is not at hand here, so the press is only flagged; its next update takes the
    // new starting age.
    for (Press& press : presses_)
        if (!press.held) press.restart = true;
}

void HoldDetector::HandleFingerDown(const Finger& finger) {
    if (!Admits(finger)) return;
    if (requireStartOnObject && !PressedOnObject(finger)) return;
    presses_.push_back({finger.serial});
}

void HoldDetector::HandleFingerUpdate(const Finger& finger) {
    Press* press = Find(finger.serial);
    if (!press) return;
    // Straight distance from the press point, not the path travelled. It is tested before the held
    // check below, so drifting also ends a hold already reached.
    if ((finger.worldPosition - finger.startWorldPosition).xy().Length() > movementTolerance) {
        End(finger.serial);
        return;
    }
    if (press->restart) {
        press->restart = false;
        // With minimumHoldTime 1 and a restart seen at age 0.6, the hold is reached at about age
        // 1.6.
        press->since = finger.age;
    }
    // A hair of slack, so that frames summing to the hold time count as reaching it.
    if (press->held || finger.age - press->since + 1e-4f < minimumHoldTime) return;
    if (const TouchSelectable* selectable = requiredSelectable.get();
        selectable && !selectable->Accepts(finger)) {
        // Not a finger of the required selection: this press can never count.
        End(finger.serial);
        return;
    }
    press->held = true;
    ++heldCount_;
    onHeld.Invoke();
    // A second finger reaching the time while the first still holds makes the count 2: onHeld is
    // raised again, onHeldChanged is not.
    if (heldCount_ == 1) onHeldChanged.Invoke(true);
}

void HoldDetector::HandleFingerUp(const Finger& finger) {
    End(finger.serial);
}

}  // namespace platform
