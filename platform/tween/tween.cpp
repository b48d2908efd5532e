/*
 * Forwards each call on a handle to the state it shares with its copies, so a change through one
 * copy shows in them all. A handle without state ignores every call and reads inactive. The
 * setters only store values; nothing here advances the tween.
 */
#include "platform/tween/tween.hpp"

#include <cmath>
#include <utility>

#include "platform/tween/tween_state.hpp"

namespace platform {

Tween& Tween::SetDelay(float seconds) {
    // NaN and infinity also become 0, so a bad delay cannot hold the tween back forever.
    if (state_) state_->delay = std::isfinite(seconds) && seconds > 0 ? seconds : 0;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (state_) {
        state_->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
        state_->loopType = type;
    }
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    if (state_) state_->ease = ease;
    return *this;
}

Tween& Tween::SetRealTime(bool realTime) {
    if (state_) state_->realTime = realTime;
    return *this;
}

Tween& Tween::SetTarget(const Ref<Object>& target) {
    if (state_) {
        state_->target = target;
        // A none Ref clears the flag, which is how a tween is unbound.
        state_->hasTarget = target.IsBound();
    }
    return *this;
}

Tween& Tween::OnUpdate(platform::Function<void()> callback) {
    // An ended tween takes no new callbacks. The version goes up with each replacement, so one
    // made from inside the running callback can be noticed.
    if (state_ && state_->alive) {
        state_->onUpdate = std::move(callback);
        ++state_->onUpdateVersion;
    }
    return *this;
}

Tween& Tween::OnComplete(platform::Function<void()> callback) {
    if (state_ && state_->alive) state_->onComplete = std::move(callback);
    return *this;
}

void Tween::Kill(bool complete) {
    if (!state_) return;
    if (complete) {
        state_->Complete();
    } else {
        // Only marks the tween as ended; no value is written and no callback runs.
        state_->alive = false;
    }
}

void Tween::Pause() {
    if (state_) state_->paused = true;
}

void Tween::Play() {
    if (state_) state_->paused = false;
}

bool Tween::IsActive() const {
    return state_ && state_->Running();
}

bool Tween::IsPlaying() const {
    return IsActive() && !state_->paused;
}

}  // namespace platform
