/*
 * Passes the level when the dial stands about half a turn either way: 180 and -180 pass, while 170
 * and 540 do nothing.
 */
#include "levels/level9.hpp"

#include "platform/engine/log.hpp"
#include "platform/touch/dial.hpp"

void Level9::CheckWinCondition() {
    if (!dial) {
        platform::LogError("Level9: dial is not set");
        return;
    }
    const float angle = dial->Angle();
    if ((angle > 170 && angle < 190) || (angle > -190 && angle < -170)) {
        platform::Log(platform::FloatText(angle));
        OnCorrectAnswer(&dial->gameObject());
    }
}

void Level9::Correct(platform::GameObject* target) {
    OnCorrectAnswer(target);
}
