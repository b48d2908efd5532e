#pragma once

#include <cstdint>
#include <functional>
#include <type_traits>

#include "platform/engine/color.hpp"
#include "platform/engine/function.hpp"
#include "platform/engine/ref.hpp"
#include "platform/engine/vec2.hpp"
#include "platform/engine/vec3.hpp"
#include "platform/tween/ease.hpp"
#include "platform/tween/tween.hpp"

namespace platform::detail {

// The settings and progress of one tween or delayed call, shared by the runner and the
// handles. A bare TweenState writes no value: it is a delayed call (its OnComplete is the
// call). ValueTween<T> adds the value to animate.
struct TweenState {
    virtual ~TweenState() = default;

    // Settings (see Tween for their meaning).
    float duration = 0;  // seconds of one cycle, >= 0
    float delay = 0;     // seconds, >= 0
    int loops = 1;       // cycles in all; -1 endless
    LoopType loopType = LoopType::Restart;
    Ease ease = kDefaultEase;
    bool realTime = false;
    bool hasTarget = false;
    Ref<Object> target;
    platform::Function<void()> onUpdate;
    platform::Function<void()> onComplete;
    unsigned onUpdateVersion = 0;  // counts OnUpdate calls on the handle

    // Progress.
    std::uint64_t createdEpoch = 0;  // the runner's frame epoch when created
    double delayElapsed = 0;         // seconds of delay waited out so far
    double elapsed = 0;              // seconds into the current cycle
    int cycle = 0;                   // current cycle (endless loops keep only its parity)
    bool alive = true;               // false once ended or killed
    bool paused = false;
    bool started = false;  // the delay is over and the start value has been read

    bool TargetGone() const { return hasTarget && target.get() == nullptr; }
    bool Running() const { return alive && !TargetGone(); }

    // One step of `dt` seconds (>= 0). Calls the setter and the callbacks; any of them may
    // kill this tween or create others.
    void Advance(double dt);
    // Kill(true): jumps to the final value and completes.
    void Complete();

  protected:
    // Reads the start value (unless one was given).
    virtual void CaptureStart() {}
    // Writes the value at eased progress e (0 = start, 1 = end).
    virtual void Write(float) {}
    virtual void WriteStart() {}
    virtual void WriteEnd() {}

  private:
    void RunOnUpdate();
    void Start();
    void Finish();
    void WriteFinal();
};

template <class T>
inline constexpr bool kTweenable = std::is_same_v<T, float> || std::is_same_v<T, Vec2> ||
                                   std::is_same_v<T, Vec3> || std::is_same_v<T, Color>;

// a * (1 - e) + b * e, which gives a and b exactly at e = 0 and e = 1.
inline float Interpolate(float a, float b, float e) {
    return a * (1 - e) + b * e;
}
inline Vec2 Interpolate(Vec2 a, Vec2 b, float e) {
    return {Interpolate(a.x, b.x, e), Interpolate(a.y, b.y, e)};
}
inline Vec3 Interpolate(Vec3 a, Vec3 b, float e) {
    return {Interpolate(a.x, b.x, e), Interpolate(a.y, b.y, e), Interpolate(a.z, b.z, e)};
}
inline Color Interpolate(Color a, Color b, float e) {
    return {Interpolate(a.r, b.r, e), Interpolate(a.g, b.g, e), Interpolate(a.b, b.b, e),
            Interpolate(a.a, b.a, e)};
}

template <class T>
struct ValueTween final : TweenState {
    platform::Function<T()> getter;  // empty when the start value was given
    platform::Function<void(T)> setter;
    T start{};
    T end{};

  protected:
    void CaptureStart() override {
        if (getter) start = getter();
    }
    void Write(float e) override { setter(Interpolate(start, end, e)); }
    void WriteStart() override { setter(start); }
    void WriteEnd() override { setter(end); }
};

}  // namespace platform::detail
