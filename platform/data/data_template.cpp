/*
 * Makes a copy of a template in three passes over data it leaves unchanged: objects, then
 * components, then field values. The lists in the context grow in the order of objects_ and
 * components_, so a stored index finds its counterpart in the new copy. Only the last pass
 * resolves references, which is why it cannot be merged with the one before.
 */
#include "platform/data/data_template.hpp"

#include "platform/data/type_info.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/world.hpp"

namespace platform {

std::size_t DataTemplate::RootCount() const {
    // The same test as in Build, so this equals the number of pointers a completed Build returns.
    std::size_t roots = 0;
    for (const ObjectData& object : objects_)
        if (object.parent < 0) ++roots;
    return roots;
}

std::vector<GameObject*> DataTemplate::Build(World& world, GameObject* parent) const {
    if (!world.IsBuilding()) {
        LogError(name_ + ": built outside a build scope (use World::Instantiate)");
        return {};
    }
    BuildContext context;
    context.objects.reserve(objects_.size());
    context.components.reserve(components_.size());
    std::vector<GameObject*> roots;
    // A parent must have a smaller index than its children, because context.objects[data.parent]
    // is read while the list is still growing.
    for (const ObjectData& data : objects_) {
        GameObject* object =
            world.CreateObject(data.name, data.parent < 0 ? parent : context.objects[data.parent]);
        object->SetTag(data.tag);
        object->SetLocalPosition(data.position);
        object->SetLocalScale(data.scale);
        object->SetLocalRotation(data.rotation);
        if (!data.active) object->SetActive(false);
        context.objects.push_back(object);
        if (data.parent < 0) roots.push_back(object);
    }
    // Each component is stored at the index of its data, which the next loop relies on to pair
    // them.
    for (const ComponentData& data : components_)
        context.components.push_back(context.objects[data.object]->Attach(data.type->Create()));
    // Every object and component exists now, so references may point anywhere in the copy.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        const ComponentData& data = components_[i];
        Component* component = context.components[i];
        for (const auto& [field, value] : data.fields)
            value->Assign(field->address(component), context, data.offsets);
        if (!data.enabled) component->SetEnabled(false);
    }
    return roots;
}

}  // namespace platform
