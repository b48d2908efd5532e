// Level 3 from its own template in the play scene: the flamingo stands on one leg, the
// stepper takes the number of legs and the answer button checks it.
#include "levels/level3.hpp"

#include <string>

#include "core/game_manager.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/stepper.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/theme.hpp"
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

}  // namespace
