/*
 * Follows each press on the object in deciding_ until it proves to be a tap or not. A tap raises
 * count_ and restarts the window. A run is reported by EndRun, called from Update once the window
 * has passed with no press undecided, or from a press that comes too late.
 */
#include "platform/touch/tap_sequence.hpp"

#include <algorithm>

#include "platform/engine/game_object.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/world.hpp"
#include "platform/touch/finger_tracker.hpp"

namespace platform {

double TapSequence::Now() const {
    return world().time().unscaledTime;
}

bool TapSequence::Deciding(std::uint64_t serial) const {
    return std::find(deciding_.begin(), deciding_.end(), serial) != deciding_.end();
}

void TapSequence::Forget(std::uint64_t serial) {
    std::erase(deciding_, serial);
}

void TapSequence::EndRun() {
    const int taps = count_;
    // Reset before the listeners run, so RunCount() is already 0 inside onCount.
    count_ = 0;
    if (taps > 0) onCount.Invoke(taps);
}

void TapSequence::Awake() {
    if (tapWindow < 0) {
        LogWarning("TapSequence on '" + gameObject().Path() +
                   "' has a negative tapWindow: using 0");
        tapWindow = 0;
    }
}

void TapSequence::Update() {
    // An undecided press holds the run open: with a window of 0.35, a press 0.3 s after the last
    // tap that is released at 0.4 s still continues it.
    if (count_ > 0 && deciding_.empty() && Now() - lastTapTime_ > tapWindow) EndRun();
}

void TapSequence::OnDisable() {
    deciding_.clear();
    count_ = 0;
    TouchTarget::OnDisable();
}

void TapSequence::HandleFingerDown(const Finger& finger) {
    if (!PressedOnObject(finger)) return;
    // Pressed too late to continue the run: that run is over, whatever this press becomes.
    if (count_ > 0 && finger.startTime - lastTapTime_ > tapWindow) EndRun();
    deciding_.push_back(finger.serial);
}

void TapSequence::HandleFingerUpdate(const Finger& finger) {
    // A released finger stays listed, because its up event comes after this update and needs the
    // entry to count the tap.
    if (finger.released || !Deciding(finger.serial)) return;
    // Held too long or moved away: no tap, so it no longer keeps the run open.
    if (finger.moved || finger.age > Tracker().settings.tapMaxDuration) Forget(finger.serial);
}

void TapSequence::HandleFingerUp(const Finger& finger) {
    if (!Deciding(finger.serial)) return;
    Forget(finger.serial);
    if (!finger.tap) return;
    ++count_;
    lastTapTime_ = Now();
    onTap.Invoke(count_);
}

}  // namespace platform
