#pragma once

#include <string>
#include <typeinfo>

namespace game_detail {
// The plain name of a type as the compiler spells it, without namespaces or template
// arguments' namespaces ("GameManager").
std::string PlainTypeName(const std::type_info& type);
}  // namespace game_detail

template <class T>
const std::string& TypeName() {
    static const std::string name = game_detail::PlainTypeName(typeid(T));
    return name;
}
