#pragma once

#include <optional>
#include <string>

#include "platform/data/data_value.hpp"

namespace platform {

// A data file's content read into values: compiled data (compiled_document.hpp) in any
// build, JSON text in the native build. On failure nullopt, and `error` says why ("malformed
// JSON at line 3, column 5: ...", "compiled data cut short at byte 120").
std::optional<DataValue> ReadDocument(const std::string& content, std::string& error);

}  // namespace platform
