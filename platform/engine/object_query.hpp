#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/rect.hpp"

namespace platform {

class GameObject;
class World;

// What test automation and tools may learn about an object.
struct ObjectDescription {
    std::string path;
    std::string name;
    bool active = false;              // shown: active in the hierarchy, and nothing from the
                                      // object up hides its subtree (Component::HidesSubtree)
    std::optional<Rect> screenRect;   // screen pixels, y from the bottom edge
    std::optional<std::string> text;  // the text it shows, if any
};

// The union of what the object's components report as their world bounds, projected by the
// main camera into screen pixels (y from the bottom edge); none when no component has bounds.
std::optional<Rect> ScreenRectOf(const World& world, const GameObject& object);

// The objects (inactive ones included) whose name equals `query` or whose path ends with
// "/" + `query` (or equals it), in hierarchy order, with ScreenRectOf as their rectangle.
std::vector<ObjectDescription> DescribeObjects(const World& world, std::string_view query);

}  // namespace platform
