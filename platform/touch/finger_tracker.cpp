/*
 * Turns each frame's pointer events into a list of fingers and reports them to listeners.
 * BeforeUpdate keeps a fixed order: drop the fingers released last frame, reset per-frame state,
 * apply the events, work out ages and taps, then notify. A released finger therefore stays listed
 * until the next call, and code that wants a live one must test released as well.
 */
#include "platform/touch/finger_tracker.hpp"

#include <algorithm>

#include "platform/engine/world.hpp"
#include "platform/touch/touch_picker.hpp"

namespace platform {

// Also finds a finger released in this frame. The pointer leads into fingers_, so it must not be
// kept past the next BeforeUpdate.
const Finger* FingerTracker::Find(std::uint64_t serial) const {
    for (const Finger& finger : fingers_)
        if (finger.serial == serial) return &finger;
    return nullptr;
}

int FingerTracker::DownCount() const {
    return static_cast<int>(std::count_if(fingers_.begin(), fingers_.end(),
                                          [](const Finger& f) { return !f.released; }));
}

// An id can be listed twice in one frame, lifted and pressed again, so the released entry is
// passed over.
Finger* FingerTracker::FindDown(int id) {
    for (Finger& finger : fingers_)
        if (finger.id == id && !finger.released) return &finger;
    return nullptr;
}

// Ends because the fingers are finite: with slots 0 and 2 held, it returns 1.
int FingerTracker::FreeIndex() const {
    for (int index = 0;; ++index) {
        const bool used = std::any_of(fingers_.begin(), fingers_.end(), [index](const Finger& f) {
            return !f.released && f.index == index;
        });
        if (!used) return index;
    }
}

void FingerTracker::MoveTo(World& world, Finger& finger, Vec2 screenPoint) const {
    finger.screenPosition = screenPoint;
    finger.worldPosition = world.camera().ScreenToWorldPoint(Vec3(screenPoint));
    const Vec3 travel = finger.worldPosition - finger.startWorldPosition;
    // Only ever set here, so a finger that wanders off and comes back is still no tap.
    if (travel.xy().Length() > settings.moveThreshold) finger.moved = true;
}

void FingerTracker::Press(World& world, const PointerEvent& event) {
    // Ids are distinct only while fingers are down: a second press on a live id means its
    // release was lost, so the old finger is taken away first.
    if (Finger* stale = FindDown(event.id)) {
        // Marked rather than erased, so listeners still get its onFingerUp this frame; its index
        // is also free for the new finger.
        stale->released = true;
        stale->cancelled = true;
    }
    Finger finger;
    finger.serial = nextSerial_++;
    finger.id = event.id;
    finger.index = FreeIndex();
    finger.screenPosition = finger.startScreenPosition = finger.previousScreenPosition =
        event.position;
    finger.worldPosition = finger.startWorldPosition =
        world.camera().ScreenToWorldPoint(Vec3(event.position));
    finger.startTime = world.time().unscaledTime;
    finger.justPressed = true;
    finger.startedOverUi = IsOverUi(event.position);
    finger.startObject = TouchPicker::TopmostAt(world, finger.worldPosition);
    if (const GameObject* target = finger.startObject.get(); target && coversTarget_)
        finger.coveredByUi = coversTarget_(event.position, *target);
    // Added last, so FreeIndex above did not see the new finger holding slot 0 by default.
    fingers_.push_back(finger);
}

void FingerTracker::Classify(Finger& finger, double now) {
    if (!finger.released || finger.cancelled || finger.moved) return;
    if (finger.age > settings.tapMaxDuration) return;
    finger.tap = true;
    // The window runs from the last tap's release to this press, while the radius is measured from
    // where that tap was lifted.
    const bool continuesRun =
        hasLastTap_ && finger.startTime - lastTapTime_ <= settings.tapWindow &&
        (finger.startWorldPosition - lastTapPosition_).xy().Length() <= settings.tapRadius;
    // With each tap close enough to the one before, the count goes 1, 2, 3 and on without a cap. A
    // drag or long press returns earlier and leaves the record as it was, so it does not end the
    // run by itself.
    finger.tapCount = continuesRun ? lastTapCount_ + 1 : 1;
    hasLastTap_ = true;
    lastTapTime_ = now;
    lastTapPosition_ = finger.worldPosition;
    lastTapCount_ = finger.tapCount;
}

void FingerTracker::BeforeUpdate(World& world) {
    std::erase_if(fingers_, [](const Finger& f) { return f.released; });
    for (Finger& finger : fingers_) {
        finger.justPressed = false;
        // Taken before the events are applied, so ScreenDelta covers all of this frame's moves
        // together, however many arrive.
        finger.previousScreenPosition = finger.screenPosition;
    }

    for (const PointerEvent& event : world.input().PointerEvents()) {
        if (event.phase == PointerPhase::Down) {
            Press(world, event);
            continue;
        }
        // Moves and releases of ids that are not down (a hovering mouse, a lost press) mean
        // nothing here.
        Finger* finger = FindDown(event.id);
        if (!finger) continue;
        switch (event.phase) {
            case PointerPhase::Move:
                MoveTo(world, *finger, event.position);
                break;
            case PointerPhase::Up:
                MoveTo(world, *finger, event.position);
                finger->released = true;
                break;
            case PointerPhase::Cancel:
                // A cancel carries no meaningful position: the finger stays where it was.
                finger->released = true;
                finger->cancelled = true;
                break;
            case PointerPhase::Down:
                break;
        }
    }

    // Runs after all events, when released, cancelled and moved are final. A finger is classified
    // as a tap at most once, since released ones are erased next frame.
    const double now = world.time().unscaledTime;
    for (Finger& finger : fingers_) {
        finger.age = static_cast<float>(now - finger.startTime);
        Classify(finger, now);
    }

    // Listeners cannot change the list (it only changes here), so indices stay valid.
    for (std::size_t i = 0; i < fingers_.size(); ++i)
        if (fingers_[i].justPressed) onFingerDown.Invoke(fingers_[i]);
    // Separate passes give a finger pressed and lifted within one frame its down, update and up in
    // that order.
    for (std::size_t i = 0; i < fingers_.size(); ++i) onFingerUpdate.Invoke(fingers_[i]);
    for (std::size_t i = 0; i < fingers_.size(); ++i)
        if (fingers_[i].released) onFingerUp.Invoke(fingers_[i]);
}

}  // namespace platform
