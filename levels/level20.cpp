/*
 * Forwards a correct answer through Correct and leaves the check without a verdict.
 */
#include "levels/level20.hpp"

void Level20::CheckWinCondition() {}

void Level20::Correct(platform::GameObject* target) {
    OnCorrectAnswer(target);
}
