/*
 * Supplies clip names without their folder prefix: fixed ones as constants, and numbered variants
 * built from a draw between two.
 */
#include "audio/sound_list.hpp"

#include "platform/engine/world.hpp"

namespace {

// 1 or 2, uniformly, from the game's shared random source (1 without a world).
int OneOrTwo() {
    platform::World* world = platform::World::CurrentOrNull();
    // The upper bound 3 is not part of the draw, so a result of 2 turns "bgm" into "bgm2".
    return world ? world->random().Range(1, 3) : 1;
}

}  // namespace

const std::string SoundList::click = "click";
const std::string SoundList::correct = "correct";
const std::string SoundList::success = "success";
const std::string SoundList::anim = "anim";
const std::string SoundList::error = "error";
const std::string SoundList::meow = "meow";

std::string SoundList::sound_play_bgm() {
    return "bgm" + std::to_string(OneOrTwo());
}

std::string SoundList::sound_play_sfx_wrong() {
    return "wrong" + std::to_string(OneOrTwo());
}
