#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The decoded value of `key` in a page address query ("?ads=fast&scene=Demo"), or nullopt
// when the key is absent. "+" reads as a space and %XX as the byte it encodes.
std::optional<std::string> QueryParameter(std::string_view query, std::string_view key);

}  // namespace platform
