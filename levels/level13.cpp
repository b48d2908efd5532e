/*
 * Tests the accelerometer each frame and hands the result to ActOnTurn, together with the isShaked
 * flag that limits the turn to one effect.
 */
#include "levels/level13.hpp"

#include "levels/turn_over.hpp"
#include "platform/engine/world.hpp"

bool Level13::OnFlipDetect() const {
    const platform::Vec3 a = world().input().Acceleration();
    // At the default threshold a y of 0.6 goes on to the tilt test, while exactly 0.5 fails.
    return a.y > flipThreshold && TippedOutOfUpright(a);
}

void Level13::Update() {
    ActOnTurn(*this, OnFlipDetect(), isShaked, bottle, sprite);
}

void Level13::CheckWinCondition() {}

void Level13::Correct(platform::GameObject* target) {
    OnCorrectAnswer(target);
}
