#pragma once

#include <optional>
#include <string>

#include "platform/engine/component_type.hpp"
#include "platform/engine/object.hpp"
#include "platform/engine/rect.hpp"

namespace platform {

class GameObject;
class World;
struct DrawList;

// A behaviour attached to a scene object. Hooks run on the main thread in the order written
// down in world.hpp ("Lifecycle"). A component is owned by its object and destroyed with it.
class Component : public Object {
  public:
    Component() = default;
    ~Component() override = default;

    // The object this component is attached to (valid for the component's whole life).
    GameObject& gameObject() const { return *owner_; }
    World& world() const;

    // A disabled component gets no OnEnable, Start, Update or Draw. Default true.
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, on an object that is active in the hierarchy, and not destroyed.
    bool IsActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;

    // This component as the class `target` names (its own class, a base or a declared mixin),
    // or nullptr when it is none of them. Every component class overrides it through
    // PLATFORM_COMPONENT (component_type.hpp); use ComponentCast.
    using DeclaredType = Component;
    static void* CastStatic(Component* self, TypeId target) {
        return target == TypeId::Of<Component>() ? self : nullptr;
    }
    virtual void* CastTo(TypeId target) const {
        return CastStatic(const_cast<Component*>(this), target);
    }

    // Lifecycle hooks, all optional.
    // Awake: once, when the object is first active in the hierarchy (at creation, or later
    // when it is activated); runs even if the component is disabled.
    virtual void Awake() {}
    // OnEnable: each time the component becomes enabled on an active object (after Awake).
    virtual void OnEnable() {}
    // Start: once, before the first Update after creation, only while enabled.
    virtual void Start() {}
    // Update / LateUpdate: every frame while enabled on an active object.
    virtual void Update() {}
    virtual void LateUpdate() {}
    // OnDisable: when it stops being enabled-and-active, and before OnDestroy.
    virtual void OnDisable() {}
    // OnDestroy: once, when the component or its object is destroyed, if Awake had run.
    virtual void OnDestroy() {}
    // Draw: called once per frame while enabled on an active object, in hierarchy order,
    // to add what the component shows to the frame's draw list.
    virtual void Draw(DrawList&) {}

    // What the component occupies on screen, in world units, if it has a shape (a UI
    // rectangle, a collider). Tools and the test automation read it; game logic does not.
    virtual std::optional<Rect> WorldBounds() const { return std::nullopt; }
    // The text the component shows, if it shows one.
    virtual std::optional<std::string> ShownText() const { return std::nullopt; }
    // True while the component keeps its object and everything under it from being seen
    // (a hidden view). Tools and the test automation read it.
    virtual bool HidesSubtree() const { return false; }

  private:
    friend class GameObject;
    friend class World;

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableDelivered_ = false;  // OnEnable ran and OnDisable has not run since
    bool started_ = false;
    bool destroying_ = false;  // its destruction hooks are running or have run
};

}  // namespace platform
