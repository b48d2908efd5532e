/*
 * Turns repeated checks into a single pass by counting them; Correct bypasses the count.
 */
#include "levels/level10.hpp"

void Level10::CheckWinCondition() {
    ++count;
    // Tested for equality, so a sixth check (count 6) gives no second verdict.
    if (count == PassingCheck) OnCorrectAnswer(bedMan.get());
}

void Level10::Correct(platform::GameObject* target) {
    OnCorrectAnswer(target);
}
