#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "platform/engine/component.hpp"
#include "platform/engine/while_alive.hpp"
#include "platform/engine/world.hpp"
#include "platform/tween/tween_runner.hpp"

namespace platform {

// Which clock a delayed call counts on: real time ignores the time scale (the call also comes
// while the game is paused), scaled time follows it.
enum class Clock { Real, Scaled };

// Runs `call` on the component `owner` once, `seconds` from now, on `clock` (default real
// time). `call` is a member function of T taking no arguments, or a callable taking T&. Does
// nothing once the owner is destroyed; the returned handle can cancel it (Tween::Kill).
template <class T, class Call>
Tween Invoke(T* owner, float seconds, Call&& call, Clock clock = Clock::Real) {
    static_assert(std::is_base_of_v<Component, T>, "delayed calls belong to components");
    auto callback = [fn = std::forward<Call>(call)](T& self) mutable { std::invoke(fn, self); };
    return owner->world().template Get<TweenRunner>().DelayedCall(
        seconds, WhileAlive(owner, std::move(callback)), clock == Clock::Real, owner);
}

}  // namespace platform
