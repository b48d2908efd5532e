#include "core/singleton_registry.hpp"

#include <mutex>
#include <vector>

namespace {
std::mutex& RegistryMutex() {
    static std::mutex mutex;
    return mutex;
}
std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}
}  // namespace

void SingletonRegistry::Add(std::function<void()> reset) {
    std::lock_guard lock(RegistryMutex());
    Resets().push_back(std::move(reset));
}

void SingletonRegistry::ResetAll() {
    std::vector<std::function<void()>> resets;
    {
        std::lock_guard lock(RegistryMutex());
        resets = Resets();
    }
    for (auto& reset : resets) reset();
}
