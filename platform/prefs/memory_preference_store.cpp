/*
 * Implements the store's primitives on a sorted map whose std::less<> comparison lets find take a
 * string_view without building a string.
 */
#include "platform/prefs/memory_preference_store.hpp"

namespace platform {

std::map<std::string, PreferenceValue> MemoryPreferenceStore::Snapshot() const {
    // Copied element by element because the two map types differ in their comparison.
    return {values_.begin(), values_.end()};
}

std::optional<PreferenceValue> MemoryPreferenceStore::Find(std::string_view key) const {
    auto found = values_.find(key);
    if (found == values_.end()) return std::nullopt;
    return found->second;
}

void MemoryPreferenceStore::Store(std::string_view key, PreferenceValue value) {
    values_.insert_or_assign(std::string(key), std::move(value));
}

void MemoryPreferenceStore::Erase(std::string_view key) {
    // Erased through an iterator, since erasing by a string_view key needs C++23.
    auto found = values_.find(key);
    if (found != values_.end()) values_.erase(found);
}

void MemoryPreferenceStore::EraseAll() {
    values_.clear();
}

}  // namespace platform
