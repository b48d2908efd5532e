/*
 * Stores the hold states and acts on them from Update, not at the moment they change.
 */
#include "levels/level27.hpp"

#include <string>

#include "platform/engine/log.hpp"
#include "platform/ui/ui_animation.hpp"

void Level27::isHeldValue1(bool isHeld) {
    isHeld1 = isHeld;
    platform::Log(std::string("hold: ") + (isHeld ? "True" : "False"));
}

void Level27::Update() {
    if (!isHeld1 || !isHeld2 || !isHeld3) return;
    platform::Log("Level Pass");
    // Releasing a hold only ends these requests; nothing here stops or reverses the animation.
    if (animator) animator->PlayForward();
}
