/*
 * Adds up one finger's changes of direction around the object's centre into an angle. A press
 * claims the dial by its serial, and until release or disabling other fingers are ignored. Each
 * update takes the change from Turn, bounds the sum, and rotates and reports only if the angle
 * really changed.
 */
#include "platform/touch/dial.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine/game_object.hpp"
#include "platform/engine/log.hpp"

namespace platform {

void Dial::Awake() {
    // Bounded uses std::clamp, which is undefined when the lower bound is above the upper, so this
    // check comes before its first use.
    if (limitAngle && minAngle > maxAngle) {
        LogWarning("Dial on '" + gameObject().Path() +
                   "' has minAngle above maxAngle: its bounds are ignored");
        limitAngle = false;
    }
    // Read before Apply, or the starting angle would be counted twice.
    restRotation_ = gameObject().localRotation();
    angle = Bounded(angle);
    Apply();
}

void Dial::SetAngle(float degrees) {
    angle = Bounded(degrees);
    Apply();
}

float Dial::Bounded(float degrees) const {
    return limitAngle ? std::clamp(degrees, minAngle, maxAngle) : degrees;
}

void Dial::Apply() {
    if (rotateObject) gameObject().SetLocalRotation(restRotation_ + angle);
}

float Dial::Turn(Vec3 worldPoint) {
    const Vec3 centre = gameObject().position();
    const Vec2 arm = worldPoint.xy() - centre.xy();
    if (arm.Length() < deadRadius) return 0;
    const float direction = std::atan2(arm.y, arm.x) * 180.0f / std::numbers::pi_v<float>;
    if (!hasDirection_) {
        hasDirection_ = true;
        direction_ = direction;
        return 0;
    }
    // The short way round: into [-180, 180).
    float change = std::fmod(direction - direction_ + 540.0f, 360.0f) - 180.0f;
    // Across the seam, from 170 to -170 degrees, the sum is -340 + 540 = 200, and less 180 that is
    // a change of 20.
    direction_ = direction;
    return change;
}

void Dial::OnDisable() {
    serial_ = 0;
    TouchTarget::OnDisable();
}

void Dial::HandleFingerDown(const Finger& finger) {
    if (serial_ != 0 || !PressedOnObject(finger)) return;
    serial_ = finger.serial;
    hasDirection_ = false;
    Turn(finger.startWorldPosition);
}

void Dial::HandleFingerUpdate(const Finger& finger) {
    if (finger.serial != serial_) return;
    const float change = Turn(finger.worldPosition);
    if (change == 0) return;
    // Turning past a bound is discarded, not stored up, so turning back moves the dial at once.
    const float next = Bounded(angle + change);
    if (next == angle) return;
    angle = next;
    Apply();
    onAngleChanged.Invoke(angle);
}

void Dial::HandleFingerUp(const Finger& finger) {
    if (finger.serial != serial_) return;
    serial_ = 0;
    onReleased.Invoke();
}

}  // namespace platform
