#include "core/singleton.hpp"

namespace game_detail {

namespace {

// Makes a later SingletonRegistry::ResetAll forget the manager and its "destroyed" flag.
void RegisterReset(SingletonSlot& slot) {
    std::call_once(slot.registered, [&slot] {
        SingletonRegistry::Add([&slot] {
            slot.instance.reset();
            slot.quitting = false;
        });
    });
}

// The first active manager of the slot's type in the loaded scenes, and how many there are.
struct Found {
    platform::Component* first = nullptr;
    std::size_t count = 0;
};

Found FindAll(const platform::World& world, const SingletonSlot& slot, bool countAll) {
    Found found;
    world.VisitComponents(false, [&](platform::Component* component) {
        if (!slot.matches(component)) return true;
        if (!found.first) found.first = component;
        ++found.count;
        return countAll;
    });
    return found;
}

platform::Component* FindOrCreate(SingletonSlot& slot) {
    RegisterReset(slot);
    platform::World* world = platform::World::CurrentOrNull();
    if (!world) {
        platform::LogError("[Singleton] No world to find '" + slot.name() + "' in");
        return nullptr;
    }
    const Found found = FindAll(*world, slot, true);
    slot.instance = found.first;
    if (found.count > 1) {
        platform::LogError(
            "[Singleton] Something went really wrong  - there should never be more than 1 "
            "singleton! Reopenning the scene might fix it.");
    } else if (!found.first) {
        platform::GameObject* object = world->CreateObject("");
        platform::Component* created = slot.create(*object);  // its creation hooks run here
        slot.instance = created;
        object->SetName("(Singleton) " + slot.name());
        world->DontDestroyOnLoad(object);
    }
    return slot.instance.get();
}

}  // namespace

platform::Component* SingletonInstance(SingletonSlot& slot) {
    if (slot.quitting) {
        platform::LogWarning("[Singleton] Instance '" + slot.name() +
                             "' already destroyed on application quit. Won't create again "
                             "- returning null.");
        return nullptr;
    }
    // Re-entrant: a manager whose creation hook asks for its own Instance must not deadlock;
    // it then finds the new component by the scene search.
    std::lock_guard<ReentrantLock> guard(slot.lock);
    if (platform::Component* current = slot.instance.get()) return current;
    return FindOrCreate(slot);
}

platform::Component* SingletonExisting(SingletonSlot& slot) {
    if (slot.quitting) return nullptr;
    std::lock_guard<ReentrantLock> guard(slot.lock);
    if (platform::Component* current = slot.instance.get()) return current;
    RegisterReset(slot);
    platform::World* world = platform::World::CurrentOrNull();
    if (!world) return nullptr;
    slot.instance = FindAll(*world, slot, false).first;
    return slot.instance.get();
}

void SingletonDestroyed(SingletonSlot& slot) {
    RegisterReset(slot);  // a fresh run forgets the flag even if Instance() was never asked
    slot.quitting = true;
}

}  // namespace game_detail
