/*
 * Steps a list of shared tween states once per frame and drops those that have ended. Killing or
 * completing only clears a state's alive flag; Compact erases it later, once no walk over the list
 * is in progress. Update and Kill raise walking_ around their loops because callbacks run inside
 * them and may come back into Kill, KillAll or Add. The epoch, raised once per frame by
 * BeginFrame, separates tweens made in this frame from those old enough to advance.
 */
#include "platform/tween/tween_runner.hpp"

#include <algorithm>
#include <cmath>

#include "platform/engine/log.hpp"

namespace platform {

namespace {

// NaN, infinite and negative values become 0. Add passes durations through it too, so an infinite
// duration acts as a zero-length one.
float StepSeconds(float dt) {
    return std::isfinite(dt) && dt > 0 ? dt : 0;
}

}  // namespace

TweenRunner::~TweenRunner() {
    for (const auto& state : tweens_) state->alive = false;
}

Tween TweenRunner::DelayedCall(float seconds, platform::Function<void()> callback, bool realTime,
                               const Ref<Object>& owner) {
    auto state = std::make_shared<detail::TweenState>();
    state->onComplete = std::move(callback);
    state->realTime = realTime;
    return Add(std::move(state), seconds).SetTarget(owner);
}

Tween TweenRunner::Add(std::shared_ptr<detail::TweenState> state, float duration) {
    state->duration = StepSeconds(duration);
    state->createdEpoch = epoch_;
    tweens_.push_back(state);
    return Tween(std::move(state));
}

int TweenRunner::Kill(const Ref<Object>& target, bool complete) {
    const Object* object = target.get();
    if (!object) return 0;
    int killed = 0;
    ++walking_;
    // Completions may add tweens (not killed: the walk stops at the count it started with).
    const std::size_t count = tweens_.size();
    // Goes by index because a completion may push a tween and reallocate the vector, which would
    // invalidate iterators.
    for (std::size_t i = 0; i < count; ++i) {
        detail::TweenState* state = tweens_[i].get();
        // Checked afresh for each state, since an earlier completion in this loop may have killed
        // it.
        if (!state->Running() || state->target.get() != object) continue;
        ++killed;
        if (complete) {
            state->Complete();
        } else {
            state->alive = false;
        }
    }
    // For a Kill made inside an Update callback the count drops from 2 to 1, so Compact returns at
    // once and Update erases the dead states later.
    --walking_;
    Compact();
    return killed;
}

void TweenRunner::KillAll() {
    for (const auto& state : tweens_) state->alive = false;
    Compact();
}

int TweenRunner::ActiveCount() const {
    return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(),
                                          [](const auto& state) { return state->Running(); }));
}

void TweenRunner::BeginFrame() {
    // With the frame already open, Update's own call must not raise the epoch again: a tween made
    // at epoch 5 would see 6 and advance in its first frame.
    if (frameOpen_) return;
    ++epoch_;
    frameOpen_ = true;
}

void TweenRunner::Update(float scaledDt, float unscaledDt) {
    if (updating_) {
        LogError("TweenRunner::Update called from a tween callback; ignored");
        return;
    }
    BeginFrame();
    const double scaled = StepSeconds(scaledDt);
    const double unscaled = StepSeconds(unscaledDt);
    updating_ = true;
    ++walking_;
    // Tweens added by callbacks land past `count`, and any made since BeginFrame carry this
    // epoch; both wait for the next frame. Nothing is erased during the walk, so `state`
    // stays valid even when the vector grows.
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        detail::TweenState* state = tweens_[i].get();
        if (!state->alive || state->createdEpoch >= epoch_) continue;
        if (state->TargetGone()) {
            state->alive = false;
            continue;
        }
        if (state->paused) continue;
        state->Advance(state->realTime ? unscaled : scaled);
    }
    --walking_;
    updating_ = false;
    frameOpen_ = false;
    Compact();
}

void TweenRunner::Compact() {
    if (walking_ > 0) return;
    std::erase_if(tweens_, [](const auto& state) { return !state->alive; });
}

}  // namespace platform
