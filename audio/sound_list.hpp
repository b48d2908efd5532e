#pragma once

#include <string>

// The names of the game's sounds: clips under Data::path_sound ("Sounds/click").
class SoundList {
  public:
    SoundList() = delete;

    static const std::string click;    // press feedback of buttons and toggles
    static const std::string correct;  // a correct answer
    static const std::string success;  // a completed level
    static const std::string anim;     // SoundManager::PlayAnimEffect
    static const std::string error;    // a level-select arrow at the first or last page
    static const std::string meow;     // a touched cat (MeowOnTap)

    // "bgm1" or "bgm2", drawn anew from the world's random source on every call.
    static std::string sound_play_bgm();
    // "wrong1" or "wrong2", drawn anew on every call.
    static std::string sound_play_sfx_wrong();
};
