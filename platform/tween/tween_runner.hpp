#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/function.hpp"
#include "platform/engine/object.hpp"
#include "platform/engine/ref.hpp"
#include "platform/engine/world_system.hpp"
#include "platform/tween/tween.hpp"
#include "platform/tween/tween_state.hpp"

namespace platform {

class World;

namespace detail {
template <class Getter>
using GetterValue = std::decay_t<std::invoke_result_t<std::decay_t<Getter>&>>;
}

// Runs the tweens and delayed calls of a world, once per frame, on the main thread.
// The world owns one, created on first use (world.Get<TweenRunner>()).
//
// Stepping rules:
// - A tween or delayed call first advances in the frame after the one that made it, so the
//   time of the frame in which it was made never counts. In a world, FrameStarted marks the
//   start of the frame: whatever is made later in it (components' Start, Update, LateUpdate,
//   tween callbacks) waits for the next frame; whatever is made between frames runs in the
//   next one. Driven by hand: the next Update call, except for what a callback of an Update
//   makes, which waits for the Update after it.
// - From then on it advances by each step's scaled time, or real time when SetRealTime is
//   set (delayed calls default to real time).
// - A delay or a delayed call of s seconds ends at the first Update at which the time it
//   has accumulated reaches s (within 1 us, so that 30 steps of 1/60 s reach 0.5 s). Time
//   left over past the delay runs the tween in the same step.
// - A cycle whose remaining time is shorter than the step ends exactly at its end value in
//   that step; the completion fires in that step, after the step's OnUpdate. Time left over
//   past the end of a cycle carries into the next one. A zero-length tween jumps to its end
//   at its first step and completes.
// - Tweens created by To read their start value from the getter in the step in which they
//   start (when the delay is over); FromTo tweens use the given start.
// - Tweens advance in creation order; delayed calls due in the same step fire in the order
//   in which they were made.
// - Tweens run side by side: a new tween of a value does not stop an older one of the same
//   value (Kill(target) first when that is wanted); each writes in its own turn.
// - A tween bound to an object (SetTarget, the owner of a delayed call) that has been
//   destroyed is dropped without calling its setter or its callbacks.
//
// Callbacks (setters, OnUpdate, OnComplete, delayed calls) may create tweens, kill any tween
// including their own, or kill all tweens of a target; none of that disturbs the step in
// progress. Destroying the runner from inside one of its callbacks is not allowed.
class TweenRunner : public WorldSystem {
  public:
    TweenRunner() = default;
    ~TweenRunner() override;  // ends every tween; handles then read inactive
    TweenRunner(const TweenRunner&) = delete;
    TweenRunner& operator=(const TweenRunner&) = delete;

    // A tween from the value `getter()` returns when the tween starts to `end`, over
    // `duration` seconds (negative counts as 0), writing each step's value with
    // `setter(value)`. The value type is the getter's: float (also angles in degrees, which
    // turn through the whole difference, 0 -> 360 is one full turn), Vec2, Vec3 or Color.
    template <class Getter, class Setter>
    Tween To(Getter&& getter, Setter&& setter, detail::GetterValue<Getter> end, float duration) {
        using T = detail::GetterValue<Getter>;
        static_assert(detail::kTweenable<T>, "tweens animate float, Vec2, Vec3 or Color");
        static_assert(std::is_invocable_v<std::decay_t<Setter>&, T>, "the setter takes the value");
        auto state = std::make_shared<detail::ValueTween<T>>();
        state->getter = std::forward<Getter>(getter);
        state->setter = std::forward<Setter>(setter);
        state->end = end;
        return Add(std::move(state), duration);
    }
    // The same, bound to `target` (see Tween::SetTarget).
    template <class Getter, class Setter>
    Tween To(const Ref<Object>& target, Getter&& getter, Setter&& setter,
             detail::GetterValue<Getter> end, float duration) {
        return To(std::forward<Getter>(getter), std::forward<Setter>(setter), end, duration)
            .SetTarget(target);
    }

    // A tween from `from` to `end` that needs no getter: the first step writes a value
    // between them (the setter is not called with `from` at creation). Also serves as a
    // plain value animation whose setter does the work (a countdown's text, say).
    template <class T, class Setter>
    Tween FromTo(Setter&& setter, T from, std::type_identity_t<T> end, float duration) {
        static_assert(detail::kTweenable<T>, "tweens animate float, Vec2, Vec3 or Color");
        static_assert(std::is_invocable_v<std::decay_t<Setter>&, T>, "the setter takes the value");
        auto state = std::make_shared<detail::ValueTween<T>>();
        state->setter = std::forward<Setter>(setter);
        state->start = from;
        state->end = end;
        return Add(std::move(state), duration);
    }
    template <class T, class Setter>
    Tween FromTo(const Ref<Object>& target, Setter&& setter, T from, std::type_identity_t<T> end,
                 float duration) {
        return FromTo<T>(std::forward<Setter>(setter), from, end, duration).SetTarget(target);
    }

    // Calls `callback` once, `seconds` from now (negative counts as 0: at the next step).
    // realTime (the default here) ignores the time scale, so the call also comes while the
    // game is paused at time scale 0; false follows scaled time. With an `owner`, the call
    // does nothing once the owner is destroyed. A later call never cancels an earlier one;
    // the returned handle can (Kill; Kill(true) makes the call at once).
    Tween DelayedCall(float seconds, platform::Function<void()> callback, bool realTime = true,
                      const Ref<Object>& owner = {});

    // Kills every active tween and delayed call bound to `target` (none matches nothing),
    // completing each when `complete` is set (see Tween::Kill). Tweens that these
    // completions create are not killed. Returns how many were killed.
    int Kill(const Ref<Object>& target, bool complete = false);
    // Kills every tween and delayed call without completing any.
    void KillAll();
    // Tweens and delayed calls that are active (see Tween::IsActive), paused ones included.
    int ActiveCount() const;

    // Marks the start of a frame: tweens created from now until the end of the next Update
    // first advance in the following frame. The world calls it before anything of the frame
    // runs; Update calls it itself when nobody did.
    void BeginFrame();
    // Advances every tween by one step: `scaledDt` for scaled tweens, `unscaledDt` for
    // real-time ones, in seconds (negative or not finite counts as 0). Calling it from one of
    // its own callbacks logs an error and does nothing.
    void Update(float scaledDt, float unscaledDt);

    // World glue (tween_runner_world.cpp): FrameStarted begins the frame, AfterUpdate steps
    // with the world's delta times.
    void FrameStarted(World& world) override;
    void AfterUpdate(World& world) override;

  private:
    Tween Add(std::shared_ptr<detail::TweenState> state, float duration);
    void Compact();

    std::vector<std::shared_ptr<detail::TweenState>> tweens_;  // in creation order
    std::uint64_t epoch_ = 0;                                  // counts frames begun
    bool frameOpen_ = false;  // BeginFrame ran and the frame's Update has not ended yet
    bool updating_ = false;
    int walking_ = 0;       // nested walks over tweens_; it is only compacted at 0
    long worldFrame_ = -1;  // the world's frame whose FrameStarted ran last
};

}  // namespace platform
