#pragma once

#include <type_traits>

#include "platform/engine/component.hpp"
#include "platform/engine/type_id.hpp"

namespace platform {

// dynamic_cast<T*>(component) without the compiler's run-time type information (the web build
// has none): every component class names its type and its bases with PLATFORM_COMPONENT, and
// every mixin it may be cast to (an interface beside Component) with PLATFORM_MIXIN
// (component_type.hpp); a cast asks the component's own class, which compares the asked type
// with its own and its bases'. Looking up a type that does not declare itself, or declaring a
// class whose base does not, is a compile error, so no class can pass for its base by
// forgetting it.
template <class T, class C>
T* ComponentCast(C* component) {
    using Target = std::remove_cv_t<T>;
    static_assert(detail::DeclaresItself<Target>(),
                  "a type looked up among components declares itself with PLATFORM_COMPONENT "
                  "or PLATFORM_MIXIN");
    if (!component) return nullptr;
    return static_cast<T*>(component->CastTo(TypeId::Of<Target>()));
}

}  // namespace platform
