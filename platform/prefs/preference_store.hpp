#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

namespace platform {

// One stored value as a backend keeps it: an integer as its decimal text with isInt set, a
// string as itself. Text is the common ground of every backend (a file line, localStorage).
struct PreferenceValue {
    std::string text;
    bool isInt = false;
    bool operator==(const PreferenceValue&) const = default;
};

// A persistent key-value store for player progress and settings. Keys are plain strings;
// each value keeps the type it was set with. Used on the main thread only (no locking).
//
// A backend supplies five primitives (Find, Store, Erase, EraseAll, Snapshot); the typed
// reads and writes, and their handling of bad values, are shared here so that every backend
// behaves alike. A backend persists each Store/Erase/EraseAll before returning, or logs an
// error and keeps the change in memory.
class PreferenceStore {
  public:
    virtual ~PreferenceStore() = default;

    // True when a value of either type is stored under `key`.
    bool HasKey(std::string_view key) const;

    // The stored integer, or `defaultValue` when the key is absent. A value that is not a
    // 32-bit integer (set as a string, or damaged in storage) also reads as `defaultValue`,
    // with a warning naming the key and the value (once, see WarnDamaged). Never writes.
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
    void SetInt(std::string_view key, std::int32_t value);

    // The stored string, or `defaultValue` when the key is absent. A value set as an integer
    // also reads as `defaultValue`, with a warning naming the key and the value (once, see
    // WarnDamaged). Never writes.
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
    // `value` is UTF-8 text; it may hold any character, newlines included.
    void SetString(std::string_view key, std::string_view value);

    // Removes one key (nothing happens when it is absent), or every key.
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Asks the platform to keep this store when it clears space on its own (a browser may
    // evict a site's storage unless asked). Called once the player has progress worth
    // keeping; may be called again. The backend logs the answer. Default: nothing (files
    // are kept anyway).
    virtual void AskToKeep() {}

    // Every stored key with its value, sorted by key: what the automation interface shows.
    virtual std::map<std::string, PreferenceValue> Snapshot() const = 0;

    // Logs `message` as a warning the first time this store reports `key` holding
    // `storedText`; later reports of the same key and value are quiet, so a damaged value
    // that is read every frame warns once. A new value under the key warns again. For the
    // reads here and for range checks made where a value is used.
    void WarnDamaged(std::string_view key, std::string_view storedText,
                     std::string_view message) const;

  protected:
    // The value stored under `key`, as the backend holds it; nullopt when absent. The text
    // of an integer may be anything here (storage can be damaged); the reads check it.
    virtual std::optional<PreferenceValue> Find(std::string_view key) const = 0;
    virtual void Store(std::string_view key, PreferenceValue value) = 0;
    virtual void Erase(std::string_view key) = 0;
    virtual void EraseAll() = 0;

  private:
    // The (key, stored text) pairs already warned about.
    mutable std::set<std::pair<std::string, std::string>> warned_;
};

// The store the game reads and writes. Until a backend installs one, a process-wide
// in-memory store (empty at start).
PreferenceStore& Preferences();

// Installs `store` for every later call of Preferences(); nullptr puts back the in-memory
// default store. The caller keeps `store` alive while it is installed. Returns the store
// installed before (nullptr when it was the default).
PreferenceStore* SetPreferences(PreferenceStore* store);

}  // namespace platform
