#pragma once

#include <string>

namespace platform {

// How the game sets up the play-time kit (PlayTimeKit::Init).
struct PlayTimeConfig {
    // The game's identifier on the account platform: the login module's client id.
    std::string gameId;
    // Offer a switch-account button on the kit's screens (it reports SwitchAccount). Default true.
    bool showSwitchAccount = true;
    // Verify and report the player's age range rather than adult or not. Default false.
    bool useAgeRange = false;
};

}  // namespace platform
