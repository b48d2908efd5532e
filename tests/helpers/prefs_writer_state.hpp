#pragma once

#include <map>
#include <string>

#include "platform/prefs/preference_store.hpp"

// What prefs_writer stores, shared with the test that checks it. Iteration n writes these
// keys in this order, each a separate (durable) set; every state on disk must therefore be
// iteration n-1 followed by the first 1 to 4 writes of iteration n.
namespace prefs_writer {

inline const char* const kKeys[] = {"Counter", "Echo", "Padding", "Negated"};
constexpr int kKeyCount = 4;

// Iteration n's value of key index `key`. The padding makes the file span several pages, so
// a torn write would show.
inline platform::PreferenceValue ValueOf(int key, int n) {
    switch (key) {
        case 0:
            return {std::to_string(n), true};
        case 1:
            return {"n=" + std::to_string(n), false};
        case 2:
            return {std::string(6000 + n % 97, static_cast<char>('a' + n % 26)), false};
        default:
            return {std::to_string(-n), true};
    }
}

inline void Write(platform::PreferenceStore& store, int key, int n) {
    platform::PreferenceValue value = ValueOf(key, n);
    if (value.isInt)
        store.SetInt(kKeys[key], std::stoi(value.text));
    else
        store.SetString(kKeys[key], value.text);
}

// The state after the first `written` (1..4) writes of iteration n.
inline std::map<std::string, platform::PreferenceValue> StateAfter(int n, int written) {
    std::map<std::string, platform::PreferenceValue> state;
    for (int key = 0; key < kKeyCount; ++key) {
        int from = key < written ? n : n - 1;
        if (from > 0) state[kKeys[key]] = ValueOf(key, from);
    }
    return state;
}

}  // namespace prefs_writer
