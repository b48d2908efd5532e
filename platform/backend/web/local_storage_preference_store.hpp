#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/prefs/memory_preference_store.hpp"

namespace platform::web {

// The preference store of the web game: the values live here, and every change is written
// through to the page's localStorage (shell/storage.js), one entry per key, so that progress
// survives a reload. localStorage can throw (quota, storage disabled by the browser or the
// player); then the page logs one warning, stops writing, and this store carries the values
// for the rest of the session.
//
// An entry is stored as "i:<decimal>" for an integer and "s:<text>" for a string, under the
// key that shell/storage.js prefixes with the game's namespace.
class LocalStoragePreferenceStore : public MemoryPreferenceStore {
  public:
    // Takes one entry read back from localStorage at start (before the game runs). A value
    // without a known type prefix is kept as a string, so that nothing the player saved is
    // silently dropped.
    void Restore(std::string_view key, std::string_view stored);

    // Asks the browser to keep localStorage through its clean-ups (shell/storage.js).
    void AskToKeep() override;

  protected:
    void Store(std::string_view key, PreferenceValue value) override;
    void Erase(std::string_view key) override;
    void EraseAll() override;
};

}  // namespace platform::web
