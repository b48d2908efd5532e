#pragma once

#include <string>
#include <utility>
#include <vector>

namespace platform {

// A text-to-text map that keeps its entries in the order they were added: the ad network
// reports custom data and segment information in that order.
using AdTextMap = std::vector<std::pair<std::string, std::string>>;

}  // namespace platform
