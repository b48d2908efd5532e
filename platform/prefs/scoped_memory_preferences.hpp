#pragma once

#include "platform/prefs/memory_preference_store.hpp"
#include "platform/prefs/preference_store.hpp"

namespace platform {

// A fresh, empty in-memory store installed as Preferences() for the lifetime of this object;
// the store installed before comes back on destruction. For tests: each starts from a fresh
// install without touching another test's progress.
class ScopedMemoryPreferences {
  public:
    ScopedMemoryPreferences() : previous_(SetPreferences(&store_)) {}
    ~ScopedMemoryPreferences() { SetPreferences(previous_); }
    ScopedMemoryPreferences(const ScopedMemoryPreferences&) = delete;
    ScopedMemoryPreferences& operator=(const ScopedMemoryPreferences&) = delete;

    MemoryPreferenceStore& Store() { return store_; }

  private:
    MemoryPreferenceStore store_;
    PreferenceStore* previous_;
};

}  // namespace platform
