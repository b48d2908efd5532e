#pragma once

#include <optional>
#include <string>

#include "platform/data/data_value.hpp"

namespace platform {

// `text` parsed as JSON (native builds only: the browser build reads compiled data). On
// failure nullopt, and `error` says why with the line and column ("malformed JSON at line 3,
// column 5: ..."). A number beyond the 64-bit integers becomes a double.
std::optional<DataValue> ParseJson(const std::string& text, std::string& error);

}  // namespace platform
