#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace game_detail {

// The part of a name after its last "::", outside template arguments.
constexpr std::string_view WithoutNamespaces(std::string_view name) {
    const std::size_t colons = name.rfind("::", name.find('<'));
    return colons == std::string_view::npos ? name : name.substr(colons + 2);
}

// T as the compiler spells it, read from the function signature at compile time (no run-time
// demangler needed, which keeps the web download small).
template <class T>
constexpr std::string_view SpelledTypeName() {
    std::string_view signature = __PRETTY_FUNCTION__;
    const std::size_t start = signature.find("T = ") + 4;
    std::size_t end = signature.find_first_of(";]", start);
    return signature.substr(start, end - start);
}

// The plain name's characters, worked out while compiling: the program keeps only these, not
// the whole signature they come from.
template <class T>
struct PlainTypeName {
    static constexpr std::string_view spelled = WithoutNamespaces(SpelledTypeName<T>());
    static constexpr auto chars = [] {
        std::array<char, spelled.size()> kept{};
        for (std::size_t i = 0; i < kept.size(); ++i) kept[i] = spelled[i];
        return kept;
    }();
};

}  // namespace game_detail

// The plain name of a type, without namespaces ("GameManager").
template <class T>
const std::string& TypeName() {
    using Plain = game_detail::PlainTypeName<T>;
    static const std::string name(Plain::chars.data(), Plain::chars.size());
    return name;
}
