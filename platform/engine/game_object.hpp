#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/component.hpp"
#include "platform/engine/component_cast.hpp"
#include "platform/engine/draw_list.hpp"
#include "platform/engine/object.hpp"
#include "platform/engine/vec3.hpp"

namespace platform {

class Scene;
class World;

// A node of the scene graph: name, tag, activation, a place among its parent's children,
// a 2D transform (position, uniform-or-not scale, rotation about z) and components.
// Objects are made by World::CreateObject or from templates, and owned by their parent
// (or their scene, for roots). Hold them through Ref<GameObject>, never by raw pointer
// across frames.
class GameObject final : public Object {
  public:
    GameObject(World& world, std::string name);
    ~GameObject() override;

    World& world() const { return *world_; }
    Scene* scene() const;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    // Activation. An object is active in the hierarchy when it and all its parents are
    // active. Changing it runs Awake/OnEnable or OnDisable on the affected components now.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // Hierarchy.
    GameObject* parent() const { return parent_; }
    std::size_t ChildCount() const { return children_.size(); }
    GameObject* Child(std::size_t index) const;
    // The position among the parent's (or the scene's root) list.
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    // Moves the object under `parent` (nullptr: a root of its scene), as the last child.
    // With keepWorldPosition the object stays where it is on screen.
    void SetParent(GameObject* parent, bool keepWorldPosition = true);
    bool IsChildOf(const GameObject* ancestor) const;
    // The descendant at a relative path "Child/Grandchild", or nullptr.
    GameObject* Find(std::string_view path) const;
    // "Root/Child/This": the names from the scene root down.
    std::string Path() const;

    // Transform, in world units (= reference units, 1080 x 1920, y up). Rotation in degrees
    // about z, counter-clockwise.
    Vec3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 position) { localPosition_ = position; }
    Vec3 localScale() const { return localScale_; }
    void SetLocalScale(Vec3 scale) { localScale_ = scale; }
    float localRotation() const { return localRotation_; }
    void SetLocalRotation(float degrees) { localRotation_ = degrees; }
    Vec3 position() const;
    void SetPosition(Vec3 worldPosition);
    float rotation() const;
    void SetRotation(float worldDegrees);
    // Local space of this object to world space.
    Affine2 LocalToWorld() const;
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

    // Components. AddComponent runs Awake and OnEnable at once when the object is active
    // (not while a template is being built: then they run when the build completes).
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        return static_cast<T*>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Component* Attach(std::unique_ptr<Component> component);
    std::size_t ComponentCount() const { return components_.size(); }
    Component* ComponentAt(std::size_t index) const { return components_[index].get(); }

    // The first component of type T on this object, enabled or not; nullptr when none.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : components_)
            if (!component->IsDestroyed())
                if (auto* found = ComponentCast<T>(component.get())) return found;
        return nullptr;
    }
    // Depth first, this object first. Inactive objects only with includeInactive.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* result = nullptr;
        VisitComponents(includeInactive, [&](Component* c) {
            if (!result) result = ComponentCast<T>(c);
            return result == nullptr;
        });
        return result;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> result;
        VisitComponents(includeInactive, [&](Component* c) {
            if (auto* found = ComponentCast<T>(c)) result.push_back(found);
            return true;
        });
        return result;
    }
    // This object or its nearest ancestor carrying a T.
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (T* found = o->GetComponent<T>()) return found;
        return nullptr;
    }

    // Calls visit(component) for the live components of this subtree, depth first, until it
    // returns false. Inactive objects (and their subtrees) are skipped unless includeInactive.
    template <class Visit>
    bool VisitComponents(bool includeInactive, Visit&& visit) const {
        if (!includeInactive && !activeInHierarchy_) return true;
        for (const auto& component : components_)
            if (!component->IsDestroyed() && !visit(component.get())) return false;
        for (const auto& child : children_)
            if (!child->VisitComponents(includeInactive, visit)) return false;
        return true;
    }
    // The same in reverse order: the last component in hierarchy order first (a child's
    // before its parent's, a later sibling's before an earlier one's).
    template <class Visit>
    bool VisitComponentsBackwards(bool includeInactive, Visit&& visit) const {
        if (!includeInactive && !activeInHierarchy_) return true;
        for (auto child = children_.rbegin(); child != children_.rend(); ++child)
            if (!(*child)->VisitComponentsBackwards(includeInactive, visit)) return false;
        for (auto component = components_.rbegin(); component != components_.rend(); ++component)
            if (!(*component)->IsDestroyed() && !visit(component->get())) return false;
        return true;
    }

  private:
    friend class Component;
    friend class Scene;
    friend class World;

    void CollectSubtree(std::vector<GameObject*>& out);
    void RefreshActiveInHierarchy();
    std::unique_ptr<GameObject> DetachFromParent();
    void AttachTo(GameObject* parent, Scene* scene, std::unique_ptr<GameObject> self);

    World* world_;
    Scene* scene_ = nullptr;  // roots only; children ask their root
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::string name_;
    std::string tag_;
    Vec3 localPosition_;
    Vec3 localScale_{1, 1, 1};
    float localRotation_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;  // set once the object is placed in a scene
    bool building_ = false;           // made by a template build that has not completed yet
    bool destroying_ = false;         // its destruction hooks are running or have run
};

template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}

}  // namespace platform
