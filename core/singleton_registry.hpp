#pragma once

#include <functional>

#include "platform/engine/function.hpp"

// Every manager type's static state registers a reset here when first used, so that a
// test can start a fresh run in the same process. The game itself never resets.
class SingletonRegistry {
  public:
    static void Add(platform::Function<void()> reset);
    // Forgets every manager and clears every "destroyed" flag.
    static void ResetAll();
};
