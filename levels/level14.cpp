/*
 * Tests the accelerometer each frame and hands the result to ActOnTurn, together with the isShaked
 * flag that limits the turn to one effect.
 */
#include "levels/level14.hpp"

#include "levels/turn_over.hpp"
#include "platform/engine/world.hpp"

bool Level14::OnFlipDetect() const {
    const platform::Vec3 a = world().input().Acceleration();
    // At the default threshold an x of -0.7 goes on to the tilt test, while exactly -0.6 fails.
    return a.x < flipThreshold && TippedOutOfUpright(a);
}

void Level14::Update() {
    ActOnTurn(*this, OnFlipDetect(), isShaked, target, sprite);
}

void Level14::CheckWinCondition() {}

void Level14::Correct(platform::GameObject* markAt) {
    OnCorrectAnswer(markAt);
}
