#pragma once

#include <string>

#include "platform/engine/game_object.hpp"
#include "platform/engine/ref.hpp"

namespace platform {
class Image;
}
class LevelBase;

// Seconds between the pictures' change and the pass, so the player sees the happy ending
// before the mark covers it.
inline constexpr float RevealSeconds = 0.5f;

// The ending of the riddles with two children: `girl` shows `girlSprite` and `boy` shows
// `boySprite` at once, and RevealSeconds later (real time) `level` passes at `target`. Every
// call does both again; the level passes once. A missing picture is skipped; once the level is
// gone the pass does nothing.
void RevealThenPass(LevelBase& level, const platform::Ref<platform::Image>& girl,
                    const platform::Ref<platform::Image>& boy, const std::string& girlSprite,
                    const std::string& boySprite, platform::Ref<platform::GameObject> target);
