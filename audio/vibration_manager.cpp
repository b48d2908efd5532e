#include "audio/vibration_manager.hpp"

#include "core/data.hpp"
#include "platform/haptics/haptics.hpp"

void VibrationManager::Vibrate(int level) {
    if (!Data::Vibration()) return;
    switch (level) {
        case 0:
        case 1:
        case 2:
        case 3:
        case 7:
            // The game's levels are the haptics library's preset numbers.
            platform::Haptics::Play(level);
            break;
        default:
            break;
    }
}
