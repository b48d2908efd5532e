#pragma once

#include <memory>
#include <string>
#include <vector>

namespace platform {

class GameObject;
class World;

// A stored tree of scene objects from which copies are made (a level, a mark, a scene).
// The data layer supplies the implementation (templates are data files under assets/).
class Template {
  public:
    virtual ~Template() = default;

    // Where the template came from, for error lines ("Prefabs/Level1.json").
    virtual const std::string& name() const = 0;

    // Builds the template's root objects under `parent` (nullptr: roots of the active scene),
    // with the template's transform values taken as local to the parent. Runs inside a build
    // scope of the world: no lifecycle hook runs until the caller completes the build.
    virtual std::vector<GameObject*> Build(World& world, GameObject* parent) const = 0;
};

using TemplateRef = std::shared_ptr<const Template>;

}  // namespace platform
