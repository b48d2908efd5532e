#pragma once

#include "platform/engine/component.hpp"
#include "platform/engine/game_object.hpp"

// The behaviour on the root of every level template. The level watches its own input and
// reports verdicts here; this turns them into the game's common reactions (a mark where the
// verdict happened, haptics, a sound, the game flow).
//
// A missing mark template or target stops the reaction at that step with one error line;
// what came before stands.
class LevelBase : public platform::Component {
    PLATFORM_COMPONENT(LevelBase, platform::Component)
  public:
    // Seconds the correct mark grows (0 -> CorrectMarkScale) before the level completes.
    static constexpr float CorrectMarkSeconds = 0.8f;
    static constexpr float CorrectMarkScale = 1.2f;
    // The wrong mark's largest size, in times its own, while it punches in.
    static constexpr float WrongMarkReach = 1.3f;

    // The level's own test of its riddle, called by the level or by its answer items; it
    // decides whether to call OnCorrectAnswer, OnWrongAnswer or nothing.
    virtual void CheckWinCondition() = 0;

    // Both marks start at `target`'s world position, moved up or down just enough to stay
    // whole at their largest between the play screen's bars (the top bar's and bottom bar's
    // buttons draw over the level).
    //
    // The first call per instance passes the level: a copy of UIManager.correctPrefab at
    // `target`'s world position (no rotation), as a child of the level, grows for
    // CorrectMarkSeconds and then GameManager.CompleteLevel runs (on the manager current
    // now); haptic level 1 and the "correct" sound at once. Later calls do nothing.
    virtual void OnCorrectAnswer(platform::GameObject* target);
    // Every call: a copy of UIManager.wrongPrefab at `target` (no rotation, not animated
    // here) as a child of the level, haptic level 7, a "wrong1"/"wrong2" sound, and one
    // error counted by GameManager.ShowErrorTips. Also after the level was passed.
    virtual void OnWrongAnswer(platform::GameObject* target);

    bool IsPassed() const { return isPassed; }

  private:
    bool isPassed = false;
};
