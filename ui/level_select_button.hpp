#pragma once

#include "platform/engine/component.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/ref.hpp"

namespace platform {
class Button;
class Text;
class UiAnimation;
}  // namespace platform

// One button of the level select. Its level number is the first number in its object's name
// ("Level (12)", "12"). Each time it becomes active it shows the level locked or unlocked,
// marks the current level and the levels solved (a skipped one is not: it still waits), and is
// interactable only when unlocked; while it stays active its look is not refreshed. A tap
// opens an unlocked level; a tap on a locked one (lockedTap) shakes it, plays the "error"
// sound and says why in the play screen's notice.
class LevelSelectButton : public platform::Component {
    PLATFORM_COMPONENT(LevelSelectButton, platform::Component)
  public:
    platform::Ref<platform::GameObject> lockObj;       // active while locked
    platform::Ref<platform::GameObject> unlockObj;     // active while unlocked
    platform::Ref<platform::GameObject> currentState;  // active on Data.LevelIndex's button
    platform::Ref<platform::GameObject> coinUnlock;    // unlock for coins: no behaviour
    platform::Ref<platform::GameObject> videoUnlcok;   // unlock for a video: no behaviour
    platform::Ref<platform::Text> levelText;           // shows the level number
    bool isAdUnlock = false;                           // read by nothing
    bool isCoinUnlock = false;                         // read by nothing
    platform::Ref<platform::GameObject> passedObj;     // active once the level is solved
    platform::Ref<platform::Button> lockedTap;         // active while locked: takes its taps
    platform::Ref<platform::UiAnimation> lockedShake;  // played at a tap on a locked level

    // Key of the notice a tap on a locked level shows.
    static constexpr const char* LockedNotice = "LevelLocked";

    // Creation: finds the button on this object and listens to its clicks.
    void Awake() override;
    // Refreshes the look (UpdateButtonStatus).
    void OnEnable() override;

    // Opens the level (GameManager.OpenLevel) if it is unlocked; otherwise nothing.
    void OnButtonClick();
    // A tap on the locked level: shake, "error" sound, notice. Nothing while unlocked.
    void OnLockedTap();

  private:
    void UpdateButtonStatus();
    int ExtractLevelNumberFromName() const;
    // Does nothing: levels are unlocked only by playing.
    void ShowUnlockLevelDialog(int levelNumber);

    int levelNumber = 0;
    platform::Ref<platform::Button> button;
};
