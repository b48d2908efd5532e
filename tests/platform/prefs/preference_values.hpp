#pragma once

#include <map>
#include <string>

#include "platform/prefs/preference_store.hpp"

// Stored values as a store's Snapshot reports them, for comparisons in tests.
namespace prefs_test {

using Values = std::map<std::string, platform::PreferenceValue>;

inline platform::PreferenceValue Int(int value) {
    return {std::to_string(value), true};
}
inline platform::PreferenceValue Text(std::string text) {
    return {std::move(text), false};
}

}  // namespace prefs_test
