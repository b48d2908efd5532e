#pragma once

#include "levels/hidden_screen_part.hpp"
#include "levels/level_base.hpp"

// Level 7: "turn the music off", with the play screen's settings button gone for the life of
// the level. The template decides what is right (Correct) and what is wrong (Wrong).
class Level7 : public LevelBase {
    PLATFORM_COMPONENT(Level7, LevelBase)
  public:
    // Creation: hides the scene object of UIManager.settingsButton.
    void Awake() override;
    // Destruction: shows the settings button again, unless another level 7 is on screen by
    // then (the player reopened this level), whose hiding stands.
    void OnDestroy() override;

    // Forward the template's verdicts: OnCorrectAnswer(target), OnWrongAnswer(target).
    void Correct(platform::GameObject* target);
    void Wrong(platform::GameObject* target);
    // Does nothing: the verdict comes from the template.
    void CheckWinCondition() override;

  private:
    HiddenScreenPart settingsButton_;
};
