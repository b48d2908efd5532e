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
    AnswerWrong({12, 15});
    AnswerRight(16);
}

}  // namespace
