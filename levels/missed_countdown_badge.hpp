#pragma once

#include "platform/engine/component.hpp"
#include "platform/engine/ref.hpp"

class ShakeCountdown;

// A nudge for a player stuck on a shake countdown riddle: `badge` (inactive in the template)
// shows once a countdown of the level above has ended without reaching the goal, and stays.
// Decides nothing: it only reads the level.
class MissedCountdownBadge : public platform::Component {
    PLATFORM_COMPONENT(MissedCountdownBadge, platform::Component)
  public:
    platform::Ref<platform::GameObject> badge;

    // Finds the level among the object's parents.
    void Awake() override;
    void LateUpdate() override;

  private:
    platform::Ref<ShakeCountdown> level_;
    bool counting_ = false;  // the level's countdown was running at the last look
};
