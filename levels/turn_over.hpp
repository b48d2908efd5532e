#pragma once

#include <string>

#include "platform/engine/ref.hpp"
#include "platform/engine/vec3.hpp"

namespace platform {
class Image;
}
class LevelBase;

// The turn-over riddles: the phone must be turned and also tipped out of the upright plane,
// so that the part of gravity in the screen's plane (x and y only) is shorter than this (g).
inline constexpr float TurnedInScreenLimit = 0.9f;

// True while the in-screen part of `sample` is shorter than TurnedInScreenLimit (strictly).
bool TippedOutOfUpright(platform::Vec3 sample);

// The act of a turn-over riddle, once: the first time `turned` is true while `acted` is
// false, sets `acted`, shows `sprite` on `picture` and passes `level` at the picture. A
// missing picture logs an error and passes nothing.
void ActOnTurn(LevelBase& level, bool turned, bool& acted,
               const platform::Ref<platform::Image>& picture, const std::string& sprite);
