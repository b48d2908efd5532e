/*
 * Gives the correct answer at target on each check, with no condition.
 */
#include "levels/level16.hpp"

void Level16::CheckWinCondition() {
    OnCorrectAnswer(target.get());
}
