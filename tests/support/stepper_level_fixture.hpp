#pragma once

#include <string>

#include "tests/support/play_scene_fixture.hpp"

// A stepper riddle from its own template (level `Number`, class `Level`), opened in English:
// its stepper at "LevelN/StepperSlot/Stepper" and its answer button at
// "LevelN/AnswerSlot/AnswerButton".
template <class Level, int Number>
class StepperLevelFixture : public PlaySceneFixture {
  protected:
    void SetUp() override {
        StartPlaying("en", Number);
        level = world->template FindObjectOfType<Level>();
        ASSERT_NE(level, nullptr);
        ASSERT_TRUE(level->stepper);
    }

    // Taps plus or minus until the stepper shows `value`.
    void SetStepper(float value) {
        ASSERT_TRUE(PlaySceneFixture::SetStepper(Prefix() + "StepperSlot/Stepper", value));
    }
    void Answer() { ASSERT_TRUE(Tap(Prefix() + "AnswerSlot/AnswerButton")); }

    Level* level = nullptr;

  private:
    static std::string Prefix() { return "Level" + std::to_string(Number) + "/"; }
};
