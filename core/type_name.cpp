/*
 * Strips the namespace qualifiers from a spelled type name.
 */
#include "core/type_name.hpp"

namespace game_detail {

std::string_view WithoutNamespaces(std::string_view name) {
    // The search runs backwards from the first '<': "a::B<c::D>" gives "B<c::D>". Without '<' it
    // covers the whole name.
    const std::size_t colons = name.rfind("::", name.find('<'));
    return colons == std::string_view::npos ? name : name.substr(colons + 2);
}

}  // namespace game_detail
