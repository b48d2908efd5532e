#pragma once

#include <string>
#include <string_view>

namespace game_detail {

// The part of a name after its last "::", outside template arguments.
std::string_view WithoutNamespaces(std::string_view name);

// T as the compiler spells it, read from the function signature at compile time (no run-time
// demangler needed, which keeps the web download small).
template <class T>
constexpr std::string_view SpelledTypeName() {
    std::string_view signature = __PRETTY_FUNCTION__;
    const std::size_t start = signature.find("T = ") + 4;
    std::size_t end = signature.find_first_of(";]", start);
    return signature.substr(start, end - start);
}

}  // namespace game_detail

// The plain name of a type, without namespaces ("GameManager").
template <class T>
const std::string& TypeName() {
    static const std::string name(
        game_detail::WithoutNamespaces(game_detail::SpelledTypeName<T>()));
    return name;
}
