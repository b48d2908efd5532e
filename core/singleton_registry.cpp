/*
 * Collects reset callbacks in one list guarded by a mutex and runs them on request. Both are
 * function-local statics, so they are built at the first call, even one made during static
 * initialisation.
 */
#include "core/singleton_registry.hpp"

#include <mutex>
#include <vector>

namespace {
std::mutex& RegistryMutex() {
    static std::mutex mutex;
    return mutex;
}
std::vector<platform::Function<void()>>& Resets() {
    static std::vector<platform::Function<void()>> resets;
    return resets;
}
}  // namespace

void SingletonRegistry::Add(platform::Function<void()> reset) {
    std::lock_guard lock(RegistryMutex());
    Resets().push_back(std::move(reset));
}

void SingletonRegistry::ResetAll() {
    std::vector<platform::Function<void()>> resets;
    {
        // The callbacks run on a copy, after the lock is released: a reset that calls Add would
        // otherwise lock the same mutex twice. The list itself is kept for the next ResetAll.
        std::lock_guard lock(RegistryMutex());
        resets = Resets();
    }
    for (auto& reset : resets) reset();
}
