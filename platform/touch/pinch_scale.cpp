/*
 * Scales the object by comparing the present distance of two fingers with a base distance and a
 * base scale. The first two entries of fingers_ form the pair, and Rebase takes new base values
 * when the pair changes, so the scale carries on from its present value without a jump. A first_
 * of 0 stands for no pinch, which works because the tracker's serials start at 1.
 */
#include "platform/touch/pinch_scale.hpp"

#include <algorithm>
#include <cmath>

#include "platform/engine/game_object.hpp"
#include "platform/engine/log.hpp"
#include "platform/touch/finger_tracker.hpp"

namespace platform {
namespace {

// Fingers closer than this (world units) give no usable ratio.
constexpr float MinimumDistance = 1;

}  // namespace

void PinchScale::Awake() {
    if (minScale <= 0 || minScale > maxScale) {
        LogWarning("PinchScale on '" + gameObject().Path() +
                   "' needs 0 < minScale <= maxScale: using 0.1 and 10");
        minScale = 0.1f;
        maxScale = 10;
    }
}

void PinchScale::OnDisable() {
    fingers_.clear();
    first_ = second_ = 0;
    TouchTarget::OnDisable();
}

float PinchScale::Distance() const {
    const Finger* a = Tracker().Find(first_);
    const Finger* b = Tracker().Find(second_);
    if (!a || !b) return 0;
    return (a->worldPosition - b->worldPosition).xy().Length();
}

void PinchScale::Rebase() {
    if (fingers_.size() < 2) {
        first_ = second_ = 0;
        return;
    }
    first_ = fingers_[0];
    second_ = fingers_[1];
    baseDistance_ = Distance();
    baseScale_ = gameObject().localScale();
}

void PinchScale::HandleFingerDown(const Finger& finger) {
    if (!(anywhere ? Admits(finger) : PressedOnObject(finger))) return;
    fingers_.push_back(finger.serial);
    // A third finger only waits in the list: the pair and its base stay as they are.
    if (fingers_.size() <= 2) Rebase();
}

void PinchScale::HandleFingerUpdate(const Finger& finger) {
    if (!IsPinching() || (finger.serial != first_ && finger.serial != second_)) return;
    if (baseDistance_ < MinimumDistance) {
        // Pressed on one spot: the pinch starts once the fingers are apart.
        Rebase();
        return;
    }
    // The bounds apply to the magnitude, so a mirrored object with negative x keeps its sign.
    const float base = std::fabs(baseScale_.x);
    if (base <= 0) return;
    const float ratio = Distance() / baseDistance_;
    // Worked from the base scale, not the current one, so updates do not compound. With base 2,
    // maxScale 10 and fingers going from 100 to 800 apart, 2 x 8 = 16 is cut to 10, the factor is
    // 5 and x ends at 10.
    const float bounded = std::clamp(base * ratio, minScale, maxScale) / base;
    gameObject().SetLocalScale(baseScale_ * bounded);
}

void PinchScale::HandleFingerUp(const Finger& finger) {
    const auto it = std::find(fingers_.begin(), fingers_.end(), finger.serial);
    if (it == fingers_.end()) return;
    const bool wasPinching = IsPinching();
    // Both flags are taken before Rebase overwrites the pair.
    const bool inPair = finger.serial == first_ || finger.serial == second_;
    fingers_.erase(it);
    if (!inPair) return;
    // If a third finger is waiting it moves up into the pair, the pinch goes on and onPinchEnded
    // is not raised.
    Rebase();
    if (wasPinching && !IsPinching()) onPinchEnded.Invoke();
}

}  // namespace platform
