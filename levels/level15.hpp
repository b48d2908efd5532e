#pragma once

#include <vector>

#include "levels/level_base.hpp"
#include "platform/engine/ref.hpp"

namespace platform {
class RectTransform;
}

// Level 15: "buy a ticket and fly". The play screen's coin button becomes the ticket office
// for the life of the level: its click checks whether the airplane is on screen (right) or
// still parked beyond the edge (wrong) instead of playing the coin video.
class Level15 : public LevelBase {
    PLATFORM_COMPONENT(Level15, LevelBase)
  public:
    platform::Ref<platform::RectTransform> airplane;  // brought onto the screen by the player

    // Creation: CheckWinCondition joins the click of UIManager.adButton, then the pair
    // (UIManager, ShowAdRewardCurrency) leaves it.
    void Awake() override;
    // Destruction: this level's listener leaves the click, then the coin video comes back,
    // unless another level 15 holds the button by then (the player reopened this level).
    void OnDestroy() override;

    // Right at the level's own object when the airplane is on screen, wrong there otherwise.
    void CheckWinCondition() override;
    // Passes the level at `target`.
    void Correct(platform::GameObject* target);

  private:
    // True as soon as one of the rectangle's world corners, projected with the main camera,
    // lies within the pixels the game draws on the screen (edges included).
    bool IsUIElementOnScreen(const platform::RectTransform& rectTransform) const;

    // The live level 15 instances holding the coin button, in creation order.
    static std::vector<const Level15*> coinButtonHolders_;
};
