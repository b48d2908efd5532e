#include "platform/tween/tween_state.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform::detail {

namespace {

// Slack for comparing accumulated time with a delay or a duration, so that rounding does not
// cost a frame: 30 steps of 1/60 s reach 0.5 s.
constexpr double kTimeEpsilon = 1e-6;

}  // namespace

void TweenState::Advance(double dt) {
    if (!started) {
        delayElapsed += dt;
        if (delayElapsed + kTimeEpsilon < delay) return;
        dt = std::max(0.0, delayElapsed - delay);  // the rest of the step runs the tween
        Start();
        if (!Running()) return;
    }
    if (duration < kTimeEpsilon) {
        if (loops >= 0) {
            Finish();
            return;
        }
        // Endless and zero-length: it holds the end value.
        WriteEnd();
        if (Running()) RunOnUpdate();
        return;
    }

    elapsed += dt;
    if (elapsed + kTimeEpsilon >= duration) {
        // One or more cycles ended in this step; the time past the last one carries over.
        const double passed = std::floor((elapsed + kTimeEpsilon) / duration);
        if (loops >= 0 && cycle + passed >= loops) {
            Finish();
            return;
        }
        if (loops >= 0) {
            cycle += static_cast<int>(passed);
        } else {
            cycle = (cycle + static_cast<int>(std::fmod(passed, 2.0))) & 1;
        }
        elapsed = std::clamp(elapsed - passed * duration, 0.0, static_cast<double>(duration));
    }
    float t = static_cast<float>(elapsed / duration);
    if (loopType == LoopType::Yoyo && (cycle & 1) != 0) t = 1 - t;
    Write(ApplyEase(ease, t));
    if (Running()) RunOnUpdate();
}

void TweenState::Complete() {
    if (!alive) return;
    if (TargetGone()) {
        alive = false;
        return;
    }
    if (!started) {
        Start();
        if (!Running()) return;
    }
    Finish();
}

void TweenState::RunOnUpdate() {
    if (!onUpdate) return;
    // Run from a moved-out copy, so that the callback may replace or clear itself through its
    // handle without destroying the function that is running. Moving allocates nothing.
    const unsigned version = onUpdateVersion;
    platform::Function<void()> running = std::move(onUpdate);
    running();
    if (onUpdateVersion == version) onUpdate = std::move(running);
}

void TweenState::Start() {
    started = true;
    CaptureStart();
}

void TweenState::Finish() {
    // Ended from here on: a callback of this last step can neither kill nor complete it again.
    alive = false;
    WriteFinal();
    if (TargetGone()) return;
    RunOnUpdate();
    if (TargetGone()) return;
    // Fires once; moving it out also releases what it captured.
    platform::Function<void()> done = std::move(onComplete);
    if (done) done();
}

void TweenState::WriteFinal() {
    if (loopType == LoopType::Yoyo && loops > 0 && loops % 2 == 0) {
        WriteStart();
    } else {
        WriteEnd();
    }
}

}  // namespace platform::detail
