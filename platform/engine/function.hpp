#pragma once

#include <cstddef>
#include <functional>
#include <type_traits>
#include <utility>

namespace platform {

template <class Signature>
class Function;

namespace detail {
template <class F>
inline constexpr bool kIsFunction = false;
template <class S>
inline constexpr bool kIsFunction<Function<S>> = true;
template <class S>
inline constexpr bool kIsFunction<std::function<S>> = true;
}  // namespace detail

// A copyable callable, used as std::function is (callbacks, listeners, delayed calls), but
// smaller in the web build: per stored function object it adds only a call and a copy-or-
// delete function, where std::function adds a class with a vtable of seven entries, a type
// name and a type query. The function object lives on the heap; moving a Function moves the
// pointer. Empty when default-constructed or made from nullptr, a null function pointer or an
// empty std::function or Function of another signature; calling an empty one is a
// programming error.
template <class R, class... A>
class Function<R(A...)> {
  public:
    Function() noexcept = default;
    Function(std::nullptr_t) noexcept {}  // NOLINT: as std::function
    template <class F, class D = std::decay_t<F>,
              class = std::enable_if_t<!std::is_same_v<D, Function> &&
                                       std::is_invocable_r_v<R, D&, A...>>>
    Function(F&& function) {  // NOLINT: converts from a lambda, as std::function does
        if constexpr (std::is_pointer_v<D> || std::is_member_pointer_v<D> || detail::kIsFunction<D>)
            if (function == nullptr) return;
        target_ = new D(std::forward<F>(function));
        call_ = &Call<D>;
        manage_ = &Manage<D>;
    }
    Function(const Function& other)
        : target_(other.target_ ? other.manage_(other.target_, true) : nullptr),
          call_(other.call_),
          manage_(other.manage_) {}
    Function(Function&& other) noexcept { Swap(other); }
    // Copy, move, nullptr or a function object: all through the constructors above.
    Function& operator=(Function other) noexcept {
        Swap(other);
        return *this;
    }
    ~Function() {
        if (target_) manage_(target_, false);
    }

    R operator()(A... arguments) const { return call_(target_, std::forward<A>(arguments)...); }
    explicit operator bool() const noexcept { return target_ != nullptr; }
    friend bool operator==(const Function& function, std::nullptr_t) noexcept { return !function; }

  private:
    void Swap(Function& other) noexcept {
        std::swap(target_, other.target_);
        std::swap(call_, other.call_);
        std::swap(manage_, other.manage_);
    }
    template <class D>
    static R Call(void* target, A... arguments) {
        return static_cast<R>(std::invoke(*static_cast<D*>(target), std::forward<A>(arguments)...));
    }
    // A copy of the target (copy), or nullptr after deleting it.
    template <class D>
    static void* Manage(void* target, bool copy) {
        if (copy) return new D(*static_cast<const D*>(target));
        delete static_cast<D*>(target);
        return nullptr;
    }

    void* target_ = nullptr;
    R (*call_)(void*, A...) = nullptr;
    void* (*manage_)(void*, bool) = nullptr;
};

}  // namespace platform
