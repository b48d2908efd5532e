/*
 * Hands the check to CheckStepperAnswer with this level, its stepper and the expected 5.
 */
#include "levels/level4.hpp"

#include "levels/stepper_answer.hpp"

void Level4::CheckWinCondition() {
    CheckStepperAnswer(*this, stepper, Answer);
}
