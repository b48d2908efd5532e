#pragma once

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <type_traits>

#include "platform/engine/object.hpp"

namespace platform {

// A weak handle to a scene object or component. It never dangles: once the object is
// destroyed the Ref reads as none (get() returns nullptr and it compares equal to nullptr).
// Copying is cheap (a shared control block); a Ref keeps nothing alive.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : lifeline_(object ? object->Lifeline() : nullptr) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

    // The object, or nullptr when there is none or it has been destroyed.
    T* get() const {
        static_assert(std::is_base_of_v<Object, T>, "Ref points at engine objects only");
        Object* object = lifeline_ ? lifeline_->object : nullptr;
        return static_cast<T*>(object);
    }
    // Dereferencing none is a programming error: it stops the program with a message.
    T* operator->() const {
        T* object = get();
        if (!object) {
            std::fputs("fatal: dereferenced a Ref that is none\n", stderr);
            std::abort();
        }
        return object;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return get() != nullptr; }
    // True when the Ref was given an object, even one destroyed since: tells "bound to
    // something now gone" from "never bound".
    bool IsBound() const { return lifeline_ != nullptr; }

    void reset() { lifeline_.reset(); }

    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
    template <class U>
    friend bool operator==(const Ref& a, const Ref<U>& b) {
        return static_cast<const Object*>(a.get()) == static_cast<const Object*>(b.get());
    }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

  private:
    std::shared_ptr<detail::Lifeline> lifeline_;
};

}  // namespace platform
