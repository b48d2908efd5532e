/*
 * Derives the wanted opacity from the level each frame and starts a fade only when it changes.
 */
#include "levels/second_phone_cue.hpp"

#include "levels/shake_countdown.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/ui/graphic.hpp"

void SecondPhoneCue::Awake() {
    level_ = gameObject().GetComponentInParent<ShakeCountdown>();
}

void SecondPhoneCue::LateUpdate() {
    const float wanted = level_ && !level_->isDouble ? ghostAlpha : 1.0f;
    // Without this check the fade would restart every frame.
    if (wanted == shown_) return;
    shown_ = wanted;
    if (!picture) return;
    platform::Color color = picture->color;
    color.a = wanted;
    picture->TweenColor(color, FadeSeconds);
}
