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
// shakeCount of the shake countdown level above it in `text` while a countdown runs, and
// keeps the last count shown once it has ended (the level sets its count back to 0). Each
// new count plays `bump` once. Once the count reaches the level's goal the number turns
// `reachedColor`, so the player sees it is done while the countdown runs out (the verdict
// comes at its end); a new countdown brings the first colour back.
class ShakeCounter : public platform::Component {
  public:
    platform::Ref<platform::Text> text;
    platform::Ref<platform::UiAnimation> bump;  // optional
    platform::Color reachedColor = platform::Color::Hex(0x2ea466);
    // Seconds of real time of the colour change.
    static constexpr float ColorSeconds = 0.2f;

    // Finds the level among the object's parents.
    void Awake() override;
    void LateUpdate() override;

  private:
    platform::Ref<ShakeCountdown> level_;
    int shown_ = -1;
    bool reached_ = false;
    platform::Color firstColor_;
};
