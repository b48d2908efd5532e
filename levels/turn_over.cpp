/*
 * Judges how much of gravity lies in the screen's plane, and performs a riddle's answer a single
 * time.
 */
#include "levels/turn_over.hpp"

#include <cmath>

#include "levels/level_base.hpp"
#include "platform/engine/log.hpp"
#include "platform/ui/image.hpp"

bool TippedOutOfUpright(platform::Vec3 sample) {
    return std::sqrt(sample.x * sample.x + sample.y * sample.y) < TurnedInScreenLimit;
}

void ActOnTurn(LevelBase& level, bool turned, bool& acted,
               const platform::Ref<platform::Image>& picture, const std::string& sprite) {
    if (!turned || acted) return;
    // Set before the picture is checked, so a missing picture logs one error and not one per call.
    acted = true;
    if (!picture) {
        platform::LogError("turn-over riddle: its picture is not set");
        return;
    }
    picture->SetSprite(sprite);
    level.OnCorrectAnswer(&picture->gameObject());
}
