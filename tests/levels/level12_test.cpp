// Level 12 from its own template: three cats in sight and a fourth behind the sofa, its tail
// showing. The stepper takes the number of legs and the answer button checks it.
#include "levels/level12.hpp"

#include "core/game_manager.hpp"
#include "platform/ui/stepper.hpp"
#include "platform/ui/view.hpp"
#include "tests/support/stepper_level_fixture.hpp"

namespace {

using platform::GameObject;

using Level12Test = StepperLevelFixture<Level12, 12>;

// Twelve (the cats in sight) and fifteen are wrong at the stepper; sixteen passes there.
TEST_F(Level12Test, TwelveAndFifteenAreWrongAndSixteenPassesAtTheStepper) {
    const GameObject& stepper = level->stepper->gameObject();
    int wrong = 0;
    for (const float tried : {12.0f, 15.0f}) {
        SCOPED_TRACE(tried);
        SetStepper(tried);
        Answer();
        ++wrong;
        EXPECT_EQ(MarksOnLevel("WrongMark"), wrong);
        EXPECT_FALSE(level->IsPassed());
    }
    EXPECT_EQ(world->Find("Level12/WrongMark")->position(), stepper.position());
    RunFor(1.5);
    EXPECT_EQ(StateOf("Canvas/SuccessView"), platform::ViewState::Hidden);

    SetStepper(16);
    Answer();
    EXPECT_TRUE(level->IsPassed());
    ASSERT_EQ(MarksOnLevel("CorrectMark"), 1);
    EXPECT_EQ(world->Find("Level12/CorrectMark")->position(), stepper.position());
    EXPECT_EQ(GameManager::Instance()->errorCount, GameManager::ErrorChances - wrong);
    RunFor(1.2);
    EXPECT_EQ(StateOf("Canvas/SuccessView"), platform::ViewState::Visible);
    EXPECT_EQ(Data::LevelIndex(), 13);
}

}  // namespace
