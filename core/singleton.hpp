#pragma once

#include <atomic>
#include <mutex>

#include "core/reentrant_lock.hpp"
#include "core/singleton_registry.hpp"
#include "core/type_name.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/ref.hpp"
#include "platform/engine/world.hpp"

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
    static T* Instance() {
        if (applicationIsQuitting) {
            platform::LogWarning("[Singleton] Instance '" + TypeName<T>() +
                                 "' already destroyed on application quit. Won't create again "
                                 "- returning null.");
            return nullptr;
        }
        // Re-entrant: a manager whose creation hook asks for its own Instance must not
        // deadlock; it then finds the new component by the scene search.
        std::lock_guard<ReentrantLock> guard(_lock);
        if (T* current = _instance.get()) return current;
        return FindOrCreate();
    }

    // The manager in use when the loaded scenes hold one, else nullptr: never creates one and
    // never logs, for code that also runs where the manager's scene is not loaded.
    static T* Existing() {
        if (applicationIsQuitting) return nullptr;
        std::lock_guard<ReentrantLock> guard(_lock);
        if (T* current = _instance.get()) return current;
        RegisterReset();
        platform::World* world = platform::World::CurrentOrNull();
        if (!world) return nullptr;
        _instance = world->FindObjectOfType<T>();
        return _instance.get();
    }

    // Runs when the engine destroys the manager: from then on Instance() answers nullptr.
    void OnDestroy() override {
        RegisterReset();  // a fresh run forgets the flag even if Instance() was never asked
        applicationIsQuitting = true;
    }

  private:
    static T* FindOrCreate() {
        RegisterReset();
        platform::World* world = platform::World::CurrentOrNull();
        if (!world) {
            platform::LogError("[Singleton] No world to find '" + TypeName<T>() + "' in");
            return nullptr;
        }
        _instance = world->FindObjectOfType<T>();
        if (world->FindObjectsOfType<T>().size() > 1) {
            platform::LogError(
                "[Singleton] Something went really wrong  - there should never be more than 1 "
                "singleton! Reopenning the scene might fix it.");
        } else if (!_instance) {
            platform::GameObject* object = world->CreateObject("");
            T* created = object->AddComponent<T>();  // its creation hooks run here
            _instance = created;
            object->SetName("(Singleton) " + TypeName<T>());
            world->DontDestroyOnLoad(object);
        }
        return _instance.get();
    }

    static void RegisterReset() {
        static std::once_flag once;
        std::call_once(once, [] {
            SingletonRegistry::Add([] {
                _instance.reset();
                applicationIsQuitting = false;
            });
        });
    }

    inline static platform::Ref<T> _instance;
    inline static ReentrantLock _lock;
    inline static std::atomic<bool> applicationIsQuitting{false};
};
