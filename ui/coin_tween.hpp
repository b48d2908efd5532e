#pragma once

#include <functional>

#include "platform/engine/component.hpp"
#include "platform/engine/function.hpp"
#include "platform/engine/ref.hpp"
#include "platform/engine/vec3.hpp"

namespace platform {
class Image;
}

// One coin of a coin flight: flies along a quadratic Bezier curve from startPos, bent by
// endPos, to targetPos, then grows to twice its size and fades out over ArrivalSeconds and
// goes inactive. A coin with sibling index k flies for 1 / (1 + 0.1 k) seconds of scaled time.
class CoinTween : public platform::Component {
    PLATFORM_COMPONENT(CoinTween, platform::Component)
  public:
    // Seconds of the growth and fade after arrival.
    static constexpr float ArrivalSeconds = 0.3f;

    // Progress along the curve, 0 to 1; 1 means arrived (or idle: a coin that is active
    // before its first Move stays still).
    float timer = 1;
    platform::Vec3 startPos;   // world
    platform::Vec3 endPos;     // world: the curve's middle control point
    platform::Vec3 targetPos;  // world: the destination
    int index = 0;             // sibling index, read at creation; sets the speed
    platform::Ref<platform::Image> image;
    // Runs once when the coin arrives; may be empty.
    platform::Function<void()> returnAction;

    // Creation: index and image from this node.
    void Awake() override;
    void Update() override;

    // Activates the coin, opaque white at scale 1, at startPos, and starts its flight.
    void Move(platform::Vec3 startPos, platform::Vec3 endPos, platform::Vec3 targetPos,
              platform::Function<void()> returnAction);

    // Puts the coin away at once, wherever it is: a coin in flight counts as arrived (its
    // returnAction runs, with no growth or fade), a coin growing and fading after its arrival
    // just goes. An inactive coin is left alone.
    void Settle();

    // The point of the quadratic Bezier curve (start, center, end) at t, not clamped.
    static platform::Vec3 GetBezierPos(float t, platform::Vec3 start, platform::Vec3 center,
                                       platform::Vec3 end);

  private:
    void Arrive();
};
