#pragma once

#include <type_traits>

#include "platform/engine/type_id.hpp"

// How a component class names its type and its bases, so that components can be cast without
// the compiler's run-time type information (the web build has none). ComponentCast
// (component_cast.hpp) uses it.

namespace platform {

class Component;

namespace detail {

// Whether T or one of its bases declares a type.
template <class T>
concept DeclaresType = requires {
    typename T::DeclaredType;
};

// Whether T declares its own type (PLATFORM_COMPONENT or PLATFORM_MIXIN in its body), not only
// inherits a base's.
template <class T>
constexpr bool DeclaresItself() {
    if constexpr (DeclaresType<T>)
        return std::is_same_v<typename T::DeclaredType, T>;
    else
        return false;
}

// `self` as the type `target` names, searching Self's declared bases; nullptr when none is.
// Bases that are neither components nor declared mixins (plain interfaces) are not searched.
template <class Self, class... Bases>
void* CastThrough(Self* self, TypeId target) {
    if (target == TypeId::Of<Self>()) return self;
    void* found = nullptr;
    (
        [&] {
            static_assert(std::is_base_of_v<Bases, Self>, "a base of the declared class");
            static_assert(!std::is_base_of_v<Component, Bases> || DeclaresItself<Bases>(),
                          "a component class declares its type with PLATFORM_COMPONENT");
            static_assert(!DeclaresType<Bases> || DeclaresItself<Bases>(),
                          "a mixin declares its type with PLATFORM_MIXIN");
            if constexpr (DeclaresItself<Bases>())
                if (!found) found = Bases::CastStatic(static_cast<Bases*>(self), target);
        }(),
        ...);
    return found;
}

}  // namespace detail

}  // namespace platform

// In the body of a component class: `PLATFORM_COMPONENT(Level1, LevelBase)` names the class and
// its direct bases. Leaves the access public.
#define PLATFORM_COMPONENT(Self, ...)                                                    \
  public:                                                                                \
    using DeclaredType = Self;                                                           \
    static void* CastStatic(DeclaredType* self, ::platform::TypeId target) {             \
        return ::platform::detail::CastThrough<DeclaredType, __VA_ARGS__>(self, target); \
    }                                                                                    \
    void* CastTo(::platform::TypeId target) const override {                             \
        static_assert(std::is_same_v<Self, std::remove_cvref_t<decltype(*this)>>,        \
                      "PLATFORM_COMPONENT names its own class");                         \
        return CastStatic(const_cast<Self*>(this), target);                              \
    }

// In the body of a mixin that components are cast to: `PLATFORM_MIXIN(GroupEffect)`, or with
// its own declared bases after the name. Leaves the access public.
#define PLATFORM_MIXIN(...)                                                  \
  public:                                                                    \
    using DeclaredType = PLATFORM_FIRST_(__VA_ARGS__);                       \
    static void* CastStatic(DeclaredType* self, ::platform::TypeId target) { \
        return ::platform::detail::CastThrough<__VA_ARGS__>(self, target);   \
    }

#define PLATFORM_FIRST_(first, ...) first
