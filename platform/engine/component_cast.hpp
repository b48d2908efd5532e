#pragma once

#include <typeinfo>

#include "platform/engine/component.hpp"

namespace platform {

namespace detail {
// Whether components of `component`'s dynamic type convert to the type `target` names: as
// `converts` answers the first time the pair of types is met, remembered from then on.
bool RememberedConversion(const Component& component, const std::type_info& target,
                          bool (*converts)(const Component&));
}  // namespace detail

// dynamic_cast<T*>(component), quick where it fails: whether a dynamic type converts to T is
// remembered per pair of types, so a miss costs a hash lookup, not a search through the
// type's bases. Lookups by type (GetComponent, and the UI's walks over every component each
// frame) mostly miss.
template <class T, class C>
T* ComponentCast(C* component) {
    if (!component) return nullptr;
    const bool converts = detail::RememberedConversion(
        *component, typeid(T),
        [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; });
    return converts ? dynamic_cast<T*>(component) : nullptr;
}

}  // namespace platform
