#pragma once

#include "platform/engine/component.hpp"
#include "platform/ui/group_effect.hpp"

// The short entrance of a level on screen: each time the level shows (created in the play
// area, or the play area coming back), everything in it fades in over Seconds of real time,
// so the scene arrives rather than pops up while the riddle's title may still be waiting.
// Fingers reach the level throughout. LevelManager puts one on every level it creates.
class LevelEntrance : public platform::Component, public platform::GroupEffect {
    PLATFORM_COMPONENT(LevelEntrance, platform::Component, platform::GroupEffect)
  public:
    static constexpr float Seconds = 0.4f;

    // Starts the entrance again.
    void OnEnable() override { elapsed_ = 0; }
    void Update() override;

    // 0 when the entrance starts, 1 once it is over (eased).
    float GroupAlpha() const override;
    bool GroupInteractable() const override { return true; }
    bool GroupBlocksRaycasts() const override { return true; }

  private:
    float elapsed_ = 0;
};
