#pragma once

#include "levels/level_base.hpp"
#include "platform/engine/ref.hpp"

// Level 10: counts its checks and passes on the PassingCheck-th, with the correct mark at bedMan.
// The checks before it give no verdict (the template shows a reaction), and the ones after
// it do nothing. The count starts at 0 with each new copy of the level.
class Level10 : public LevelBase {
    PLATFORM_COMPONENT(Level10, LevelBase)
  public:
    static constexpr int PassingCheck = 5;

    // Where the correct mark is shown; set by the template.
    platform::Ref<platform::GameObject> bedMan;

    // One more check; the PassingCheck-th calls OnCorrectAnswer(bedMan).
    void CheckWinCondition() override;
    // OnCorrectAnswer(target).
    void Correct(platform::GameObject* target);

    // Checks so far.
    int Count() const { return count; }

  private:
    int count = 0;
};
