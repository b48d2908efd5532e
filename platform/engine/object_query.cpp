/*
 * Finds scene objects by name or path ending and describes them for tools. DescribeObjects runs
 * each visited object through Matches, then gathers its visibility from the parent chain and its
 * rectangle and text from its own components.
 */
#include "platform/engine/object_query.hpp"

#include <algorithm>

#include "platform/engine/world.hpp"

namespace platform {
namespace {

// The character before a matching path ending must be a slash, so whole names are compared:
// "Menu/Play" fits "Root/Menu/Play" (index 14 - 9 - 1 = 4 is '/') but not "Root/MainMenu/Play"
// (index 8 is 'n').
bool Matches(const GameObject& object, std::string_view query) {
    if (object.name() == query) return true;
    const std::string path = object.Path();
    if (path == query) return true;
    return path.size() > query.size() && path.ends_with(query) &&
           path[path.size() - query.size() - 1] == '/';
}

// Works on edges, then turns them back into a size; a gap between the two is included: x 0 width 2
// with x 5 width 1 gives x 0 width 6.
Rect Union(const Rect& a, const Rect& b) {
    const float left = std::min(a.x, b.x);
    const float bottom = std::min(a.y, b.y);
    const float right = std::max(a.x + a.width, b.x + b.width);
    const float top = std::max(a.y + a.height, b.y + b.height);
    return {left, bottom, right - left, top - bottom};
}

bool Shown(const GameObject& object) {
    if (!object.activeInHierarchy()) return false;
    for (const GameObject* o = &object; o; o = o->parent())
        for (std::size_t i = 0; i < o->ComponentCount(); ++i)
            if (o->ComponentAt(i)->HidesSubtree()) return false;
    return true;
}

}  // namespace

std::optional<Rect> ScreenRectOf(const World& world, const GameObject& object) {
    std::optional<Rect> rect;
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        const Component* component = object.ComponentAt(i);
        if (component->IsDestroyed()) continue;
        if (auto bounds = component->WorldBounds()) {
            // Two opposite corners are enough only while the camera keeps the axes upright; a
            // rotated view would need all four.
            const Vec3 low = world.camera().WorldToScreenPoint({bounds->x, bounds->y});
            const Vec3 high = world.camera().WorldToScreenPoint(
                {bounds->x + bounds->width, bounds->y + bounds->height});
            const Rect onScreen{low.x, low.y, high.x - low.x, high.y - low.y};
            rect = rect ? Union(*rect, onScreen) : onScreen;
        }
    }
    return rect;
}

std::vector<ObjectDescription> DescribeObjects(const World& world, std::string_view query) {
    std::vector<ObjectDescription> found;
    world.VisitObjects([&](GameObject* object) {
        if (!Matches(*object, query)) return true;
        ObjectDescription description{object->Path(), object->name(), Shown(*object),
                                      ScreenRectOf(world, *object), std::nullopt};
        // Stops at the first component that yields a text, even an empty one, so component order
        // decides.
        for (std::size_t i = 0; i < object->ComponentCount() && !description.text; ++i) {
            const Component* component = object->ComponentAt(i);
            if (!component->IsDestroyed()) description.text = component->ShownText();
        }
        found.push_back(std::move(description));
        return true;
    });
    return found;
}

}  // namespace platform
