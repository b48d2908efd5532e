#pragma once

#include "platform/engine/color.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/ref.hpp"

namespace platform {
class Text;
class UiAnimation;
}  // namespace platform
class ShakeCountdown;

// The shakes counted so far, for the player to see how close the goal is: shows the
// shakeCount of the shake countdown level above it in `text` while a countdown runs. A missed
// countdown's last count stays in sight for HoldSeconds next to the wrong mark, then the
// counter goes back to 0 with the first colour, ready for the next try. Each new count plays
// `bump` once. Once the count reaches the level's goal the number turns `reachedColor`, so
// the player sees it is done while the countdown runs out (the verdict comes at its end).
class ShakeCounter : public platform::Component {
    PLATFORM_COMPONENT(ShakeCounter, platform::Component)
  public:
    platform::Ref<platform::Text> text;
    platform::Ref<platform::UiAnimation> bump;  // optional
    platform::Color reachedColor = platform::Color::Hex(0x2ea466);
    // Seconds of real time of the colour change.
    static constexpr float ColorSeconds = 0.2f;
    // Seconds of the game's time a missed countdown's count stays shown before it reads 0.
    static constexpr float HoldSeconds = 1.2f;

    // Finds the level among the object's parents.
    void Awake() override;
    void LateUpdate() override;

  private:
    void Show(int count);

    platform::Ref<ShakeCountdown> level_;
    double missedAt_ = -1;  // game time the missed count started to show; -1: none
    int shown_ = -1;
    bool reached_ = false;
    platform::Color firstColor_;
};
