/*
 * Leaves the check to the shared CheckStepperAnswer, giving it this level's stepper and Answer.
 */
#include "levels/level17.hpp"

#include "levels/stepper_answer.hpp"

void Level17::CheckWinCondition() {
    CheckStepperAnswer(*this, stepper, Answer);
}
