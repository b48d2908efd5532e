#pragma once

#include <string>

namespace platform {

// The signed-in player as the account service describes them.
struct AccountProfile {
    std::string name;     // shown name
    std::string avatar;   // picture source ("emoji:🦊")
    std::string openId;   // the player's identifier within this game
    std::string unionId;  // the player's identifier across the store's games
};

}  // namespace platform
