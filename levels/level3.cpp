/*
 * Hands the check to CheckStepperAnswer with this level, its stepper and the expected 2.
 */
#include "levels/level3.hpp"

#include "levels/stepper_answer.hpp"

void Level3::CheckWinCondition() {
    CheckStepperAnswer(*this, stepper, Answer);
}
