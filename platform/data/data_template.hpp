#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/data/compiled_value.hpp"
#include "platform/engine/template.hpp"
#include "platform/engine/vec3.hpp"

namespace platform {

class TemplateCompiler;
class TypeInfo;

// A scene or template file in its checked form (see platform/data/README.md). Made by the
// template cache; immutable once loaded, shared by every copy built from it.
class DataTemplate final : public Template {
  public:
    explicit DataTemplate(std::string name) : name_(std::move(name)) {}

    // The asset path it was loaded from ("Prefabs/Level1.json").
    const std::string& name() const override { return name_; }

    // Creates the objects, attaches the components, then assigns the fields and binds the
    // events, references resolved to the new copies. Must run inside the world's build scope
    // (World::Instantiate, scene loads): outside one it logs an error and builds nothing.
    std::vector<GameObject*> Build(World& world, GameObject* parent) const override;

    std::size_t ObjectCount() const { return objects_.size(); }
    std::size_t ComponentCount() const { return components_.size(); }
    std::size_t RootCount() const;

  private:
    friend class TemplateCompiler;

    struct ObjectData {
        int parent = -1;  // an earlier object, or -1 for a root (placed under the build's parent)
        std::string name;
        std::string tag;
        bool active = true;
        Vec3 position;
        Vec3 scale{1, 1, 1};
        float rotation = 0;
    };
    struct ComponentData {
        int object = 0;
        const TypeInfo* type = nullptr;
        bool enabled = true;
        // The offsets of the file whose values these are (non-zero inside a nested template).
        BuildOffsets offsets;
        std::vector<std::pair<std::shared_ptr<const FieldInfo>, CompiledValuePtr>> fields;
    };

    std::string name_;
    std::vector<ObjectData> objects_;        // parents before children, in hierarchy order
    std::vector<ComponentData> components_;  // in the order they are attached
};

}  // namespace platform
