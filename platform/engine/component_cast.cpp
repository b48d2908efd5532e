#include "platform/engine/component_cast.hpp"

#include <functional>
#include <unordered_map>
#include <utility>

namespace platform::detail {

namespace {

using TypePair = std::pair<const std::type_info*, const std::type_info*>;

struct TypePairHash {
    std::size_t operator()(const TypePair& pair) const {
        const std::hash<const void*> hash;
        return hash(pair.first) ^ (hash(pair.second) * 31);
    }
};

}  // namespace

bool RememberedConversion(const Component& component, const std::type_info& target,
                          bool (*converts)(const Component&)) {
    // Types never change while the program runs: what is learnt once holds.
    static std::unordered_map<TypePair, bool, TypePairHash> known;
    const TypePair key{&typeid(component), &target};
    const auto found = known.find(key);
    if (found != known.end()) return found->second;
    const bool result = converts(component);
    known.emplace(key, result);
    return result;
}

}  // namespace platform::detail
