#pragma once

#include <optional>
#include <string_view>

namespace platform {

// The haptic feedback patterns a device can play. The numbers are fixed: the game stores and
// passes presets by number (its vibration levels are these numbers).
enum class HapticPreset : int {
    Selection = 0,     // a faint tick: a button or a toggle pressed
    Success = 1,       // a short double pulse that rises
    Warning = 2,       // two firm pulses
    Failure = 3,       // three quick strong pulses
    LightImpact = 4,   // a light tap
    MediumImpact = 5,  // a medium tap
    HeavyImpact = 6,   // a heavy tap
    RigidImpact = 7,   // a short, hard tap
    SoftImpact = 8,    // a longer, dull tap
};

inline constexpr int HapticPresetCount = 9;

// The preset with this number, or nullopt for any number outside 0..8.
constexpr std::optional<HapticPreset> HapticPresetFromNumber(int number) {
    if (number < 0 || number >= HapticPresetCount) return std::nullopt;
    return static_cast<HapticPreset>(number);
}

// The preset's short name, the same one the web page's vibration patterns use: "Selection",
// "Success", "Warning", "Failure", "Light", "Medium", "Heavy", "Rigid", "Soft". "" for a value
// outside the nine.
std::string_view HapticPresetName(HapticPreset preset);

}  // namespace platform
