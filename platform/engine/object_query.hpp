#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/rect.hpp"

namespace platform {

class World;

// What test automation and tools may learn about an object.
struct ObjectDescription {
    std::string path;
    std::string name;
    bool active = false;              // active in the hierarchy
    std::optional<Rect> screenRect;   // screen pixels, y from the bottom edge
    std::optional<std::string> text;  // the text it shows, if any
};

// The objects (inactive ones included) whose name equals `query` or whose path ends with
// "/" + `query` (or equals it), in hierarchy order. The rectangle is the union of what the
// object's components report as their world bounds, projected by the main camera.
std::vector<ObjectDescription> DescribeObjects(const World& world, std::string_view query);

}  // namespace platform
