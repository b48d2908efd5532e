#pragma once

#include <functional>
#include <memory>

#include "platform/engine/function.hpp"
#include "platform/engine/object.hpp"
#include "platform/engine/ref.hpp"
#include "platform/tween/ease.hpp"

namespace platform {

namespace detail {
struct TweenState;
}

// How a looping tween starts its next cycle.
enum class LoopType {
    Restart,  // every cycle runs from the start value to the end value again
    Yoyo,     // cycles alternate direction: start -> end, end -> start, ...
};

// A handle to one tween or delayed call of a TweenRunner. Cheap to copy (a shared pointer);
// every copy controls the same tween. Safe to keep and call after the tween has ended, was
// killed, or its runner is gone: it then reads inactive and every call does nothing.
// A default-constructed handle refers to no tween.
//
// The Set/On methods configure the tween and return the handle, for chaining:
//     runner.To(get, set, 1.0f, 0.3f).SetEase(Ease::OutBack).OnComplete(done);
// Set them before the tween's first update (that is, right after creating it): the delay
// and the loop count are read while it runs, so changing them later has odd effects.
class Tween {
  public:
    Tween() = default;

    // Seconds to wait before the tween starts (default 0). The start value is read when the
    // delay is over. Negative counts as 0.
    Tween& SetDelay(float seconds);
    // Number of cycles (default 1); -1 (any negative) loops without end, 0 counts as 1.
    // With LoopType::Yoyo an even count ends back at the start value.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // Default kDefaultEase (OutQuad). A yoyo cycle going back retraces the same curve.
    Tween& SetEase(Ease ease);
    // false (the default for tweens): advances with scaled time, stops while the time scale
    // is 0. true: advances with real time, whatever the time scale.
    Tween& SetRealTime(bool realTime = true);
    // Binds the tween to an object: once it is destroyed the tween is dropped silently, with
    // no setter call and no callback. Also the key for TweenRunner::Kill(target). A none Ref
    // unbinds it.
    Tween& SetTarget(const Ref<Object>& target);
    // Runs after every step that wrote a value (after the setter), including the last one.
    // Not during the delay. Replaces an earlier callback (also from inside it; nullptr
    // removes it).
    Tween& OnUpdate(platform::Function<void()> callback);
    // Runs once when the tween ends by itself (after the last step's OnUpdate) or through
    // Kill(true). Never for an endless tween that is not killed with complete. Replaces an
    // earlier callback.
    Tween& OnComplete(platform::Function<void()> callback);

    // Stops the tween for good. With `complete`, first jumps to the final value (the end
    // value; the start value for a yoyo with an even count; the end value for an endless
    // tween), runs OnUpdate and then OnComplete, as a normal end would; a delayed call makes
    // its call. A tween that had not started yet reads its start value first. A tween whose
    // target is destroyed is dropped without any of that. Does nothing on a tween that is no
    // longer active, so a completion never fires twice. During the last step's callbacks the
    // tween already reads inactive.
    void Kill(bool complete = false);
    // A paused tween (or its delay) does not advance until Play.
    void Pause();
    void Play();

    // True from creation until the tween ends, is killed, its target is destroyed or its
    // runner goes away. A paused tween is active.
    bool IsActive() const;
    // Active and not paused (a tween waiting out its delay is playing).
    bool IsPlaying() const;

  private:
    friend class TweenRunner;
    explicit Tween(std::shared_ptr<detail::TweenState> state) : state_(std::move(state)) {}

    std::shared_ptr<detail::TweenState> state_;
};

}  // namespace platform
