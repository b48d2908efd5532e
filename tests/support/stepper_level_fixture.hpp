#pragma once

#include <initializer_list>
#include <string>

#include "core/data.hpp"
#include "core/game_manager.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/stepper.hpp"
#include "platform/ui/view.hpp"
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

    // Enters and answers each of `tries` in turn: each is one more wrong mark, beside the
    // stepper's number and clear of it, and one more error counted; the level stays on screen
    // for another try, with no success view 1.5 s later.
    void AnswerWrong(std::initializer_list<float> tries) {
        for (const float tried : tries) {
            SCOPED_TRACE(tried);
            SetStepper(tried);
            Answer();
            ++wrong;
            EXPECT_EQ(MarksOnLevel("WrongMark"), wrong);
            EXPECT_EQ(ErrorsCounted(), wrong);
            EXPECT_FALSE(level->IsPassed());
        }
        const platform::GameObject* mark = world->Find(Prefix() + "WrongMark");
        ASSERT_NE(mark, nullptr);
        const platform::Rect drawn = mark->GetComponent<platform::RectTransform>()->WorldRect();
        const platform::Rect number = world->Find(Prefix() + "StepperSlot/Stepper/Value")
                                          ->GetComponent<platform::RectTransform>()
                                          ->WorldRect();
        EXPECT_TRUE(drawn.x >= number.x + number.width || drawn.x + drawn.width <= number.x)
            << "the mark leaves the answer in sight";
        EXPECT_NEAR(mark->position().y, level->stepper->gameObject().position().y, 1.0f);
        RunFor(1.5);
        EXPECT_EQ(StateOf("Canvas/SuccessView"), platform::ViewState::Hidden);
        EXPECT_EQ(world->template FindObjectOfType<Level>(), level) << "the level stays";
    }
    // Enters and answers `answer`: the level passes with one correct mark at the stepper and
    // no error beyond the wrong tries; 1.2 s later the success view shows and the next level
    // is stored.
    void AnswerRight(float answer) {
        SetStepper(answer);
        Answer();
        EXPECT_TRUE(level->IsPassed());
        ASSERT_EQ(MarksOnLevel("CorrectMark"), 1);
        // At the stepper, moved up or down as far as it takes to stay clear of the bars.
        const platform::GameObject* mark = world->Find(Prefix() + "CorrectMark");
        EXPECT_NEAR(mark->position().x, level->stepper->gameObject().position().x, 1.0f);
        EXPECT_TRUE(ClearOfTheBars(*mark, LevelBase::CorrectMarkScale));
        EXPECT_EQ(ErrorsCounted(), wrong);
        RunFor(1.2);
        EXPECT_EQ(StateOf("Canvas/SuccessView"), platform::ViewState::Visible);
        EXPECT_EQ(Data::LevelIndex(), Number + 1);
    }

    Level* level = nullptr;
    int wrong = 0;  // wrong answers given through AnswerWrong

  private:
    static std::string Prefix() { return "Level" + std::to_string(Number) + "/"; }
};
