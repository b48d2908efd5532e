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
    AnswerWrong({3, 2});
    AnswerRight(5);
}

}  // namespace
