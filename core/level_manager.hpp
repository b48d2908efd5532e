#pragma once

#include "core/singleton.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/ref.hpp"

// Loads the level to be played under the play area, remembers the level on screen, and
// answers and changes the unlock state of levels (kept in Data).
class LevelManager : public Singleton<LevelManager> {
    PLATFORM_COMPONENT(LevelManager, Singleton<LevelManager>)
  public:
    // Delay between a level load and the update of the play screen's level texts, seconds of
    // real time.
    static constexpr float TextUpdateDelay = 0.5f;

    // False for level <= 0, otherwise the stored unlock flag.
    bool IsLevelUnlocked(int level) const;
    // Only for 0 < level <= count: stores `level` as Data.LevelIndex and unlocks it.
    // Anything else changes nothing.
    void UnlockLevel(int level);
    // Replaces the level on screen with a new instance of level `levelNumber`:
    // - a locked level is refused: nothing changes, the level on screen stays;
    // - otherwise the level on screen is destroyed first (its destruction hooks run now),
    //   then the new one is created under UIManager.levelTransform (its creation hooks run
    //   during this call) and given its entrance (LevelEntrance) and its clock's hold while
    //   the UI covers it (PauseWhileCovered);
    // - TextUpdateDelay later (real time) UIManager.SetUIText(levelNumber) and ResetTips run,
    //   also when another load came in between (both updates then run, in load order).
    // An unregistered number leaves the play area empty after the factory's error line.
    void LoadLevel(int levelNumber);

    // The level on screen, none before the first load or after a failed one.
    platform::GameObject* CurrentLevel() const { return currentLevel.get(); }

    // Creation hook: unlocks level 1, so that it is always playable.
    void Awake() override;

  private:
    platform::Ref<platform::GameObject> currentLevel;
};
