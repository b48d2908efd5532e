#pragma once

#include <string>
#include <vector>

#include "levels/level_base.hpp"
#include "platform/engine/ref.hpp"

namespace platform {
class Button;
class HoldDetector;
class Image;
class TouchSelectable;
}  // namespace platform

// Level 29: "too hard? Skip it!". For the life of the level the play screen's skip button
// does not skip: held down for HoldSeconds it makes the children skip rope instead (the
// template's animation on `target`, whose end calls CheckWinCondition).
class Level29 : public LevelBase {
    PLATFORM_COMPONENT(Level29, LevelBase)
  public:
    // How long the skip button must be held.
    static constexpr float HoldSeconds = 1.5f;

    platform::Ref<platform::GameObject> target;  // carries the UiAnimation; the mark shows here
    platform::Ref<platform::Image> girl;         // the two children's pictures
    platform::Ref<platform::Image> boy;
    std::string girlSprite;  // what they show once they have skipped
    std::string boySprite;
    platform::Ref<platform::Button> skipButton;  // UIManager.skipButton, taken at creation

    // Creation: takes UIManager.skipButton and the pair (UIManager, OnSkipLevelButtonClicked)
    // off its click.
    void Awake() override;
    // First frame: a TouchSelectable (only its selecting finger counts) and a HoldDetector
    // (fingers over the UI welcome, only that finger, HoldSeconds) go onto the skip button's
    // object; the detector's onHeld calls StartPlay.
    void Start() override;
    // Destruction: the skip listener goes back (unless a level 29 that replaced this one holds
    // the button by then), then this level's detector and selectable leave the button.
    void OnDestroy() override;

    // Plays the UiAnimation on `target` forward.
    void StartPlay();
    // Both pictures change at once; RevealSeconds later OnCorrectAnswer(target). Every call
    // does both again (the level passes once).
    void CheckWinCondition() override;

  private:
    // What this instance put on the skip button, so that it takes off only its own.
    platform::Ref<platform::HoldDetector> holdDetector_;
    platform::Ref<platform::TouchSelectable> fingerSelection_;

    // The live level 29 instances holding the skip button, in creation order.
    static std::vector<const Level29*> skipButtonHolders_;
};
