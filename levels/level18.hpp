#pragma once

#include <string>

#include "levels/level_base.hpp"
#include "platform/engine/ref.hpp"

namespace platform {
class Image;
class TapSequence;
}  // namespace platform

// Level 18: put the elephant in the car. The car is shut: a double tap on it opens its door
// and lets `target` be dropped in; the drop shrinks the elephant into the car, the car is
// drawn over it and shuts, and the level passes at `target`.
class Level18 : public LevelBase {
    PLATFORM_COMPONENT(Level18, LevelBase)
  public:
    // The scale `target` shrinks to inside the car, on all three axes, and how long it takes
    // (seconds, scaled time, default easing).
    static constexpr float ShrunkScale = 0.22f;
    static constexpr float ShrinkSeconds = 0.2f;

    // The object to put in the car; its DropQuery is off in the template until the car opens.
    platform::Ref<platform::GameObject> target;
    platform::Ref<platform::Image> car;  // the car picture
    std::string oepn;                    // the car's picture when open
    std::string close;                   // the car's picture when closed
    // Counts the taps on the car.
    platform::Ref<platform::TapSequence> tapSequence;

    // Subscribes TapCount to tapSequence's finished runs.
    void Start() override;
    // Unsubscribes it.
    void OnDestroy() override;

    // A finished run of `count` taps on the car: logs it; exactly 2 opens the car.
    void TapCount(int count);
    // Shows the open car and switches target's drop query on.
    void Open();
    // Shows the closed car.
    void Close();
    // `target` has been dropped into the car: it shrinks to ShrunkScale over ShrinkSeconds;
    // then the car moves to the end of its parent's children (drawn over it), closes, and
    // the level passes at `target`.
    void CheckWinCondition() override;

  private:
    void ShrunkIn();
};
