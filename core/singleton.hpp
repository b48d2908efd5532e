#pragma once

#include <atomic>
#include <mutex>
#include <string>

#include "core/reentrant_lock.hpp"
#include "core/singleton_registry.hpp"
#include "core/type_name.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/component_cast.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/ref.hpp"
#include "platform/engine/world.hpp"

namespace game_detail {

// What one manager type keeps, and the few things only its own type can do. The work of
// Instance() and Existing() is written once for every manager (singleton.cpp) over this.
struct SingletonSlot {
    const std::string& (*name)();
    // Whether `component` is a manager of this type.
    bool (*matches)(platform::Component* component);
    // A new manager of this type on `object` (its creation hooks run here).
    platform::Component* (*create)(platform::GameObject& object);

    platform::Ref<platform::Component> instance{};
    ReentrantLock lock{};
    std::atomic<bool> quitting{false};
    std::once_flag registered{};
};

platform::Component* SingletonInstance(SingletonSlot& slot);
platform::Component* SingletonExisting(SingletonSlot& slot);
void SingletonDestroyed(SingletonSlot& slot);

}  // namespace game_detail

// Base of every manager: one per run, reached through T::Instance().
//
// Instance() finds the manager among the active objects of the loaded scenes, or, when
// there is none, creates one on a new object named "(Singleton) T" that survives scene
// loads. Once a manager of type T has been destroyed, Instance() answers nullptr (with a
// warning) for the rest of the run, so that shutdown code cannot bring managers back.
template <class T>
class Singleton : public platform::Component {
    PLATFORM_COMPONENT(Singleton, platform::Component)
  public:
    // The manager in use, or nullptr after one was destroyed. Use the result at once.
    static T* Instance() { return static_cast<T*>(game_detail::SingletonInstance(slot_)); }

    // The manager in use when the loaded scenes hold one, else nullptr: never creates one and
    // never logs, for code that also runs where the manager's scene is not loaded.
    static T* Existing() { return static_cast<T*>(game_detail::SingletonExisting(slot_)); }

    // Runs when the engine destroys the manager: from then on Instance() answers nullptr.
    void OnDestroy() override { game_detail::SingletonDestroyed(slot_); }

  private:
    inline static game_detail::SingletonSlot slot_{
        &TypeName<T>,
        [](platform::Component* component) {
            return platform::ComponentCast<T>(component) != nullptr;
        },
        [](platform::GameObject& object) -> platform::Component* {
            return object.AddComponent<T>();
        }};
};
