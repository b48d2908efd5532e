#pragma once

#include <type_traits>
#include <utility>

#include "platform/engine/ref.hpp"

namespace platform {

// A callback that belongs to `owner`: calling it runs `fn(*owner, args...)` while the owner
// lives and does nothing once it has been destroyed. The owner is held through a Ref, never
// a raw pointer, so the callback may outlive it safely (SDK results, fades, button lambdas).
template <class T, class F>
auto WhileAlive(T* owner, F&& fn) {
    return [self = Ref<T>(owner), fn = std::forward<F>(fn)](auto&&... args) mutable {
        if (T* alive = self.get()) fn(*alive, std::forward<decltype(args)>(args)...);
    };
}

}  // namespace platform
