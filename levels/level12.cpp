/*
 * Leaves the check to the shared CheckStepperAnswer, giving it this level's stepper and Answer.
 */
#include "levels/level12.hpp"

#include "levels/stepper_answer.hpp"

void Level12::CheckWinCondition() {
    CheckStepperAnswer(*this, stepper, Answer);
}
