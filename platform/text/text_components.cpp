/*
 * Binds the player's fields and methods to the names by which data refers to them.
 */
#include "platform/text/text_components.hpp"

#include "platform/data/registry.hpp"
#include "platform/text/text_animation_player.hpp"

namespace platform {

void RegisterTextComponents() {
    // Existing scenes hold these strings, so a C++ member can be renamed freely but its string
    // cannot.
    Registry::Component<TextAnimationPlayer>("TextAnimationPlayer")
        .Field("typewriter", &TextAnimationPlayer::typewriter)
        .Field("lettersPerSecond", &TextAnimationPlayer::lettersPerSecond)
        .Field("onTextShowed", &TextAnimationPlayer::onTextShowed)
        .Method("ShowText", &TextAnimationPlayer::ShowText)
        .Method("SetTypewriter", &TextAnimationPlayer::SetTypewriter)
        .Method("SkipTypewriter", &TextAnimationPlayer::SkipTypewriter);
}

}  // namespace platform
