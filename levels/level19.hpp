#pragma once

#include <string>

#include "levels/level_base.hpp"
#include "platform/engine/ref.hpp"

namespace platform {
class RectTransform;
}

// Level 19: make the flower bloom; it opens only at night. Dropping `target` (the sun) on a
// spot (behind the hills) puts it on the spot's anchor and brings out `moon` at once;
// PassDelay later the flower opens and the level passes there.
class Level19 : public LevelBase {
    PLATFORM_COMPONENT(Level19, LevelBase)
  public:
    // Seconds between the drop and the flower opening (real time).
    static constexpr float PassDelay = 1.0f;

    // The object the player drops; it carries a DropQuery.
    platform::Ref<platform::RectTransform> target;
    // The flower, with an Image; the correct mark is shown on it.
    platform::Ref<platform::GameObject> flower;
    std::string open;  // the flower's picture when open
    // Inactive in the template; shown on the drop.
    platform::Ref<platform::GameObject> moon;

    // Subscribes isOccupied to target's drop query (never unsubscribed: it lives and dies
    // with the level).
    void Awake() override;

    // `target` was dropped on `go`: it moves to go's first child, the moon shows, and Pass
    // follows PassDelay later. Every drop does so again; only the first pass counts.
    void isOccupied(platform::GameObject* go);
    // Shows the open flower and passes the level at it.
    void Pass();
    // The verdict comes from the drop; the check itself does nothing.
    void CheckWinCondition() override;
};
