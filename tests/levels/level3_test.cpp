// Level 3 from its own template in the play scene: the flamingo stands on one leg, the
// stepper takes the number of legs and the answer button checks it.
#include "levels/level3.hpp"

#include <string>

#include "core/game_manager.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/stepper.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/theme.hpp"
#include "platform/ui/ui_animation.hpp"
#include "platform/ui/view.hpp"
#include "tests/support/stepper_level_fixture.hpp"

namespace {

using platform::GameObject;

using Level3Test = StepperLevelFixture<Level3, 3>;

TEST_F(Level3Test, TheStepperStartsAtZeroAndItsControlsAreThumbSized) {
    EXPECT_EQ(level->stepper->Value(), 0);
    EXPECT_EQ(level->stepper->valueText->text, "0");
    for (const char* control :
         {"Level3/StepperSlot/Stepper/Minus", "Level3/StepperSlot/Stepper/Plus",
          "Level3/AnswerSlot/AnswerButton"}) {
        SCOPED_TRACE(control);
        const GameObject* object = world->Find(control);
        ASSERT_NE(object, nullptr);
        const auto bounds = BoundsOf(*object);
        ASSERT_TRUE(bounds);
        EXPECT_GE(bounds->width, platform::theme::MinTouchTarget);
        EXPECT_GE(bounds->height, platform::theme::MinTouchTarget);
    }
    EXPECT_GE(level->stepper->valueText->fontSize, platform::theme::FontTitle);
}

// One leg is what it stands on; the other is tucked up. 1 (the legs in sight) and 3 are
// wrong at the stepper and leave the level open; 2 passes it there.
TEST_F(Level3Test, TwoLegsPassAtTheStepperAndOtherCountsAreWrongThere) {
    AnswerWrong({1, 3});
    AnswerRight(2);
}

TEST_F(Level3Test, TwoAtOnceIsCorrectAndASecondCheckChangesNothing) {
    SetStepper(2);
    Answer();
    Answer();
    EXPECT_EQ(MarksOnLevel("CorrectMark"), 1);
    EXPECT_EQ(MarksOnLevel("WrongMark"), 0);
    EXPECT_EQ(GameManager::Instance()->errorCount, GameManager::ErrorChances);
}

TEST_F(Level3Test, WithoutAStepperTheCheckDoesNothing) {
    level->stepper = nullptr;
    level->CheckWinCondition();
    EXPECT_FALSE(level->IsPassed());
    EXPECT_EQ(MarksOnLevel("WrongMark"), 0);
}

// Balancing on one leg is hard: the flamingo wobbles at a tap and at every check. The right
// count brings its tucked leg down at last, and it hops, before the success card.
TEST_F(Level3Test, TheFlamingoWobblesAtEachCheckAndPutsItsOtherLegDownWhenTwoPasses) {
    const auto* wobble =
        world->Find("Level3/FlamingoSlot/Wobble")->GetComponent<platform::UiAnimation>();
    const auto* picture =
        world->Find("Level3/FlamingoSlot/Wobble/Flamingo")->GetComponent<platform::Image>();
    ASSERT_TRUE(wobble && picture);
    const std::string oneLeg = picture->sprite;

    ASSERT_TRUE(Tap("Level3/FlamingoSlot/Wobble/Flamingo"));
    EXPECT_TRUE(wobble->IsPlaying());
    EXPECT_EQ(ErrorsCounted(), 0) << "a tap is no answer";
    RunFor(1.0);
    SetStepper(1);
    ASSERT_TRUE(Tap("Level3/AnswerSlot/AnswerButton"));
    EXPECT_TRUE(wobble->IsPlaying());
    EXPECT_EQ(picture->sprite, oneLeg);
    RunFor(1.0);

    SetStepper(2);
    ASSERT_TRUE(Tap("Level3/AnswerSlot/AnswerButton"));
    Step();
    EXPECT_EQ(picture->sprite, "Images/level3_flamingo_two_legs.svg");
    EXPECT_TRUE(
        world->Find("Level3/FlamingoSlot")->GetComponent<platform::UiAnimation>()->IsPlaying());
    EXPECT_NE(StateOf("Canvas/SuccessView"), platform::ViewState::Visible);
}

}  // namespace
