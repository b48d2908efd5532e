#include "core/data.hpp"

#include <string>
#include <string_view>

#include "platform/prefs/preference_store.hpp"

namespace {

constexpr std::string_view kLevelIndex = "LevelIndex";
constexpr std::string_view kCoins = "Coins";
constexpr std::string_view kVolumeMusic = "VolumeMusic";
constexpr std::string_view kVolumeEffect = "VolumeEffect";
constexpr std::string_view kVibration = "Vibration";
constexpr std::string_view kLevelUnlockPrefix = "LevelUnlock";
constexpr std::string_view kSignInPrefix = "SignIn";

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
    platform::Preferences().SetInt(key, value ? 1 : 0);
}

// "SignIn" and day 3 make "SignIn3".
std::string NumberedKey(std::string_view prefix, int number) {
    return std::string(prefix) + std::to_string(number);
}

}  // namespace

int Data::LevelIndex() {
    return platform::Preferences().GetInt(kLevelIndex, kDefaultLevelIndex);
}
void Data::SetLevelIndex(int value) {
    platform::Preferences().SetInt(kLevelIndex, value);
}

int Data::Coins() {
    return platform::Preferences().GetInt(kCoins, kDefaultCoins);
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

bool Data::GetSignIn(int day) {
    return ReadFlag(NumberedKey(kSignInPrefix, day));
}
void Data::SetSignIn(int day, bool isSignIn) {
    WriteBool(NumberedKey(kSignInPrefix, day), isSignIn);
}
