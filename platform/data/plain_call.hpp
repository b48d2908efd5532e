#pragma once

#include <cstddef>
#include <new>
#include <type_traits>

namespace platform {

template <class Signature>
class PlainCall;

// A callable for the registry's per-member accessors: a small, trivially copyable function
// object (a lambda capturing a member pointer) stored in place and called through one plain
// function pointer. Unlike std::function it makes no class with a vtable and a type name per
// registered member, which is most of what registration would otherwise add to the web build.
// Empty when default-constructed; calling an empty one is a programming error.
template <class R, class... A>
class PlainCall<R(A...)> {
  public:
    PlainCall() = default;
    template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, PlainCall>>>
    PlainCall(F function) {  // NOLINT: converts from a lambda, as std::function does
        static_assert(std::is_trivially_copyable_v<F> && sizeof(F) <= kCapacity &&
                          alignof(F) <= alignof(std::max_align_t),
                      "a PlainCall holds a small, trivially copyable function object");
        ::new (static_cast<void*>(storage_)) F(function);
        call_ = [](const void* storage, A... arguments) -> R {
            return (*static_cast<const F*>(storage))(static_cast<A>(arguments)...);
        };
    }

    R operator()(A... arguments) const { return call_(storage_, static_cast<A>(arguments)...); }
    explicit operator bool() const { return call_ != nullptr; }

  private:
    // Room for a pointer to member function on every target, with an adjustment.
    static constexpr std::size_t kCapacity = 2 * sizeof(void*) + sizeof(std::ptrdiff_t);

    alignas(std::max_align_t) unsigned char storage_[kCapacity] = {};
    R (*call_)(const void*, A...) = nullptr;
};

}  // namespace platform
