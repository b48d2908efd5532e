#pragma once

#include <string>

namespace platform {

// The credential of a signed-in player. A secret: it is kept in the account service's own
// storage and never written to the log or shown on screen.
struct AccessToken {
    std::string kid;     // the token's identifier
    std::string macKey;  // the key that signs requests made with it
};

}  // namespace platform
