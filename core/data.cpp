/*
 * Maps each persistent value to a key in the preference store and settles what a missing or odd
 * entry reads as. Booleans are written as 1 or 0 through WriteBool and read through ReadFlag or
 * ReadSwitch, which differ in what an absent key means. Values per level or per day get a key
 * each, built from a prefix and a number. The level index and the coins are checked when read, not
 * when written.
 */
#include "core/data.hpp"

#include <algorithm>
#include <climits>
#include <string>
#include <string_view>

#include "core/level_prefab_register.hpp"
#include "platform/prefs/preference_store.hpp"

namespace {

// These strings name entries in players' saved data; after changing one, the old value would read
// as never set.
constexpr std::string_view kLevelIndex = "LevelIndex";
constexpr std::string_view kCoins = "Coins";
constexpr std::string_view kVolumeMusic = "VolumeMusic";
constexpr std::string_view kVolumeEffect = "VolumeEffect";
constexpr std::string_view kVibration = "Vibration";
constexpr std::string_view kLevelUnlockPrefix = "LevelUnlock";
constexpr std::string_view kSignInPrefix = "SignIn";
constexpr std::string_view kLevelSolvedPrefix = "LevelSolved";

constexpr int kDefaultLevelIndex = 1;
constexpr int kDefaultCoins = 25;

// Flags and switches default differently; the two rules stay apart on purpose.
// Unlocks and sign-in days: false until something stores 1.
bool ReadFlag(std::string_view key) {
    platform::PreferenceStore& store = platform::Preferences();
    return store.HasKey(key) && store.GetInt(key) == 1;
}

// Settings switches: true until something stores a value other than 1.
bool ReadSwitch(std::string_view key) {
    platform::PreferenceStore& store = platform::Preferences();
    return !store.HasKey(key) || store.GetInt(key) == 1;
}

void WriteBool(std::string_view key, bool value) {
    // False is stored as 0 and not by removing the key, because a settings switch without a key
    // reads as on.
    platform::Preferences().SetInt(key, value ? 1 : 0);
}

// "SignIn" and day 3 make "SignIn3".
std::string NumberedKey(std::string_view prefix, int number) {
    return std::string(prefix) + std::to_string(number);
}

}  // namespace

int Data::LevelIndex() {
    platform::PreferenceStore& store = platform::Preferences();
    const int stored = store.GetInt(kLevelIndex, kDefaultLevelIndex);
    // Without a level list (outside the play scene) only the lower end is known.
    const LevelPrefabRegister* levels = LevelPrefabRegister::Existing();
    // An empty list counts as 0 and is treated like no list at all, which leaves the range open at
    // the top.
    const int count = levels ? static_cast<int>(levels->levelPrefabs.size()) : 0;
    int level = std::clamp(stored, 1, count > 0 ? count : INT_MAX);
    // A level inside the range is returned even if it is locked; unlocks are consulted only after
    // clamping has changed the value. With 30 levels, a stored 45 clamps to 30, and if 13 to 30
    // are locked the loop stops at 12. A stored 0 clamps to 1, which needs no unlock.
    if (level != stored) {
        // A level the player has not reached would open nothing: go down to the furthest
        // one they have (level 1 at worst).
        while (level > 1 && !GetLevelUnlock(level)) --level;
        const std::string range = count > 0 ? "1 to " + std::to_string(count) : "1 or more";
        store.WarnDamaged(kLevelIndex, std::to_string(stored),
                          "Preference \"LevelIndex\" holds " + std::to_string(stored) +
                              ", outside the levels " + range + "; read as " +
                              std::to_string(level));
    }
    return level;
}
void Data::SetLevelIndex(int value) {
    platform::Preferences().SetInt(kLevelIndex, value);
}

int Data::Coins() {
    platform::PreferenceStore& store = platform::Preferences();
    const int stored = store.GetInt(kCoins, kDefaultCoins);
    // A missing key has become 25 by now, so a new player leaves here with the starting balance.
    if (stored >= 0) return stored;
    store.WarnDamaged(
        kCoins, std::to_string(stored),
        "Preference \"Coins\" holds " + std::to_string(stored) + ", a negative balance; read as 0");
    return 0;
}
void Data::SetCoins(int value) {
    platform::Preferences().SetInt(kCoins, value);
}

bool Data::VolumeMusic() {
    return ReadSwitch(kVolumeMusic);
}
void Data::SetVolumeMusic(bool on) {
    WriteBool(kVolumeMusic, on);
}

bool Data::VolumeEffect() {
    return ReadSwitch(kVolumeEffect);
}
void Data::SetVolumeEffect(bool on) {
    WriteBool(kVolumeEffect, on);
}

bool Data::Vibration() {
    return ReadSwitch(kVibration);
}
void Data::SetVibration(bool on) {
    WriteBool(kVibration, on);
}

bool Data::GetLevelUnlock(int level) {
    return ReadFlag(NumberedKey(kLevelUnlockPrefix, level));
}
void Data::SetLevelUnlock(int level, bool isUnlock) {
    WriteBool(NumberedKey(kLevelUnlockPrefix, level), isUnlock);
}

// Solved and unlocked live under separate keys, so writing one leaves the other as it was.
bool Data::GetLevelSolved(int level) {
    return ReadFlag(NumberedKey(kLevelSolvedPrefix, level));
}
void Data::SetLevelSolved(int level, bool isSolved) {
    WriteBool(NumberedKey(kLevelSolvedPrefix, level), isSolved);
}

bool Data::GetSignIn(int day) {
    return ReadFlag(NumberedKey(kSignInPrefix, day));
}
void Data::SetSignIn(int day, bool isSignIn) {
    WriteBool(NumberedKey(kSignInPrefix, day), isSignIn);
}
