#pragma once

#include "levels/level_base.hpp"
#include "platform/engine/ref.hpp"

namespace platform {
class RectTransform;
}

// Level 2: the big bad wolf is too scary; make him small. The template pinches the wolf and
// checks when a pinch ends or the wolf is tapped.
class Level2 : public LevelBase {
    PLATFORM_COMPONENT(Level2, LevelBase)
  public:
    // The longest local scale vector that passes: sqrt(x^2 + y^2 + z^2) over all three axes,
    // so a uniform scale passes at about 0.46 and below (the wolf at rest measures 1.73).
    static constexpr float PassingScaleLength = 0.8f;

    platform::Ref<platform::RectTransform> wolf;  // the wolf picture the player scales

    // Logs the length of the wolf's local scale vector; at most PassingScaleLength passes the
    // level at the wolf, anything longer is a wrong answer there. Without a wolf: nothing.
    void CheckWinCondition() override;
};
