/*
 * Gives each preset a string literal as its name, so the returned view stays valid for the whole
 * run and nobody has to free it.
 */
#include "platform/haptics/haptic_preset.hpp"

namespace platform {

std::string_view HapticPresetName(HapticPreset preset) {
    switch (preset) {
        case HapticPreset::Selection:
            return "Selection";
        case HapticPreset::Success:
            return "Success";
        case HapticPreset::Warning:
            return "Warning";
        case HapticPreset::Failure:
            return "Failure";
        case HapticPreset::LightImpact:
            return "Light";
        case HapticPreset::MediumImpact:
            return "Medium";
        case HapticPreset::HeavyImpact:
            return "Heavy";
        case HapticPreset::RigidImpact:
            return "Rigid";
        case HapticPreset::SoftImpact:
            return "Soft";
    }
    // Reached only when a number outside the enum was cast to it, such as 9.
    return "";
}

}  // namespace platform
