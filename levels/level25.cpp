/*
 * Starts the ship's animation when isHoldOn is called; the check gives no verdict.
 */
#include "levels/level25.hpp"

#include "platform/engine/log.hpp"
#include "platform/ui/move_animation.hpp"

void Level25::isHoldOn() {
    platform::GameObject* boat = ship.get();
    if (!boat) {
        platform::LogError("Level25: ship is not set");
        return;
    }
    // Looked up on each call, so a ship without the component logs an error every time.
    platform::MoveAnimation* sail = boat->GetComponent<platform::MoveAnimation>();
    if (!sail) {
        platform::LogError("Level25: ship '" + boat->name() + "' has no MoveAnimation");
        return;
    }
    sail->Play();
}

void Level25::CheckWinCondition() {}
