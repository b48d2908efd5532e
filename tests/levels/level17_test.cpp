// Level 17 from its own template: five candles on the cake, two blown out. Three (the flames)
// is the wrong try; five candles are still on the cake.
#include "levels/level17.hpp"

#include "core/game_manager.hpp"
#include "platform/ui/stepper.hpp"
#include "platform/ui/view.hpp"
#include "tests/support/stepper_level_fixture.hpp"

namespace {

using Level17Test = StepperLevelFixture<Level17, 17>;

TEST_F(Level17Test, ThreeAndTwoAreWrongAndFivePassesAtTheStepper) {
    int wrong = 0;
    for (const float tried : {3.0f, 2.0f}) {
        SCOPED_TRACE(tried);
        SetStepper(tried);
        Answer();
        ++wrong;
        EXPECT_EQ(MarksOnLevel("WrongMark"), wrong);
        EXPECT_FALSE(level->IsPassed());
    }
    RunFor(1.5);
    SetStepper(5);
    Answer();
    EXPECT_TRUE(level->IsPassed());
    EXPECT_EQ(world->Find("Level17/CorrectMark")->position(),
              level->stepper->gameObject().position());
    RunFor(1.2);
    EXPECT_EQ(StateOf("Canvas/SuccessView"), platform::ViewState::Visible);
    EXPECT_EQ(Data::LevelIndex(), 18);
}

}  // namespace
