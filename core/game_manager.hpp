#pragma once

#include "core/singleton.hpp"

// Drives play in the play scene: sets the game up when the scene loads, starts play, opens,
// completes and skips levels, and counts wrong answers per level (a warning popup on the
// 4th, a full-screen video on the 5th). It owns no screen objects: UIManager shows, the
// LevelManager loads and unlocks, Data stores.
class GameManager : public Singleton<GameManager> {
    PLATFORM_COMPONENT(GameManager, Singleton<GameManager>)
  public:
    // Error chances a level starts with.
    static constexpr int ErrorChances = 5;

    // Error chances left on the current level. Reset to ErrorChances whenever a level is
    // started, opened or entered, and after the error video.
    int errorCount = ErrorChances;
    // True once the error video was shown on the current level; wrong answers are then not
    // counted. Cleared whenever a level is started, opened or entered.
    bool isErrorVideoPlayed = false;

    // Creation hook: frame rate 60, analytics start, level and coin labels, background music.
    // A failed analytics start has been logged by the service; set-up goes on without it.
    void Awake() override;
    // First frame: asks for the banner advertisement.
    void Start() override;

    // The home view's play button: play view, then (re)load level Data.LevelIndex with fresh
    // error chances.
    void StartGame();
    // A level-select button: hides the level-select and success views, loads `level` (a
    // locked level is refused there and the level on screen stays), play view, stores
    // `level` as the current level (also when refused), shows it, fresh error chances.
    void OpenLevel(int level);
    // The end of the correct mark's growth: the current level index is stored as solved
    // (Data::SetLevelSolved), the current level index + 1 is stored and
    // unlocked (when within the count), the success view opens with the "success" sound and
    // the label shows the new index.
    void CompleteLevel();
    // The success view's next button: closes it and loads level Data.LevelIndex with fresh
    // error chances.
    void EnterNextLevel();
    // The skip button: for Data::SkipLevelCost coins, moves on to the next level. Does
    // nothing when there is no next level to open (the current index is the count or
    // beyond), so the last level never charges for a skip that cannot happen. Without
    // enough coins the coin counter's attention animation plays and nothing is charged.
    // Logs the skipped level's number.
    void SkipCurrentLevel();
    // True when Data.Coins >= amount.
    bool CanAfford(int amount) const;
    // Takes `amount` coins when affordable, otherwise nothing. Does not refresh the labels.
    void SpendCoins(int amount);
    // One wrong answer: counts it, unless the error video was already shown on this level;
    // with 1 chance left the error popup opens, with none the error video plays.
    void ShowErrorTips();
    // errorCount <- ErrorChances, isErrorVideoPlayed <- isPlayed. For controls of the scene.
    void ResetErrorChance(bool isPlayed);
};
