#include "platform/engine/component_cast.hpp"

#include <cstdint>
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

// The pairs met last, one per slot by their addresses: most lookups of a frame ask about the
// same few pairs again, and a slot answers them without hashing.
struct RecentPair {
    TypePair key{nullptr, nullptr};
    bool converts = false;
};
constexpr std::size_t RecentSlots = 256;

}  // namespace

bool RememberedConversion(const Component& component, const std::type_info& target,
                          bool (*converts)(const Component&)) {
    // Types never change while the program runs: what is learnt once holds.
    static std::unordered_map<TypePair, bool, TypePairHash> known;
    static RecentPair recent[RecentSlots];
    const TypePair key{&typeid(component), &target};
    const auto a = reinterpret_cast<std::uintptr_t>(key.first);
    const auto b = reinterpret_cast<std::uintptr_t>(key.second);
    RecentPair& slot = recent[((a >> 3) ^ (b >> 2) ^ (b >> 9)) % RecentSlots];
    if (slot.key == key) return slot.converts;
    const auto found = known.find(key);
    const bool result = found != known.end() ? found->second : converts(component);
    if (found == known.end()) known.emplace(key, result);
    slot = {key, result};
    return result;
}

}  // namespace platform::detail
