#pragma once

#include <string_view>

// The player's persistent state and the game's fixed constants. Every read and write goes
// straight to platform::Preferences(), with no cache, so a value written anywhere is seen at
// once everywhere and survives a restart as soon as the store has it. Getters never write: a
// fresh install has no keys until a flow changes something. Main thread only.
class Data {
  public:
    Data() = delete;

    // Coins.
    static constexpr int TipsCost = 25;          // the first hint of a level
    static constexpr int SkipLevelCost = 50;     // skipping a level
    static constexpr int AdRewardAdd = 40;       // watching the coins rewarded video
    static constexpr int SignInRewardBase = 10;  // unit of the sign-in rewards

    // Texts. Constant-initialised, so they hold their value even during static
    // initialisation of other files.
    static constexpr std::string_view version = "1.0.0";
    static constexpr std::string_view path_sound = "Sounds/";  // resource prefix of the sounds
    static constexpr std::string_view scene_splash = "0_Splash";
    static constexpr std::string_view scene_play = "1_Play";
    // Tag of the scene object that carries the localization service.
    static constexpr std::string_view localizationUI = "Localization_UI";
    static constexpr std::string_view url_game = "";
    static constexpr std::string_view url_othergame = "";

    // The one key the daily sign-in reads and writes itself (a "yyyyMMdd" string).
    static constexpr std::string_view SignInStartDateKey = "SignInStartDate";

    // The current level: the one the play button opens. 1 when never set. A stored value
    // outside the levels of the loaded play scene's register (1 to its count, or 1 and up
    // where no register is loaded) reads as the nearest level the player has unlocked, with
    // one warning naming the value; what is stored stays as it was until the next write. The
    // setter stores the value unchanged.
    static int LevelIndex();
    static void SetLevelIndex(int value);

    // The coin balance. 25 when never set; a stored 0 reads as 0. A stored negative balance
    // reads as 0, with one warning naming the value. Stored unchanged.
    static int Coins();
    static void SetCoins(int value);

    // The settings switches: on when never set, otherwise on only when the stored value is 1.
    static bool VolumeMusic();
    static void SetVolumeMusic(bool on);
    static bool VolumeEffect();
    static void SetVolumeEffect(bool on);
    static bool Vibration();
    static void SetVibration(bool on);

    // Whether level `level` (1-based) is unlocked: only when "LevelUnlock<level>" exists and
    // holds 1, so never set reads as false.
    static bool GetLevelUnlock(int level);
    static void SetLevelUnlock(int level, bool isUnlock);

    // Whether level `level` has been solved at least once (not just skipped): only when
    // "LevelSolved<level>" exists and holds 1.
    static bool GetLevelSolved(int level);
    static void SetLevelSolved(int level, bool isSolved);

    // Whether sign-in day `day` is claimed: only when "SignIn<day>" exists and holds 1.
    static bool GetSignIn(int day);
    static void SetSignIn(int day, bool isSignIn);
};
