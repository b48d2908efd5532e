/*
 * Leaves the answer to CheckStepperAnswer; drags are only logged and do not affect the verdict.
 */
#include "levels/level21.hpp"

#include "levels/stepper_answer.hpp"
#include "platform/engine/log.hpp"

void Level21::CheckWinCondition() {
    CheckStepperAnswer(*this, stepper, Answer);
}

void Level21::OnDrag(float distance) {
    platform::Log("distance: " + platform::FloatText(distance));
}
