/*
 * Keeps the in-memory store and the page's storage in step: each change goes to the base class
 * first and then to the page, with the type as a two-character prefix on the text.
 */
#include "platform/backend/web/local_storage_preference_store.hpp"

#include "platform/backend/web/web_bridge.hpp"

namespace platform::web {

void LocalStoragePreferenceStore::Restore(std::string_view key, std::string_view stored) {
    PreferenceValue value;
    // "i:42" becomes the text "42" marked as an integer; the digits are not checked here.
    if (stored.starts_with("i:")) {
        value = {std::string(stored.substr(2)), true};
    } else if (stored.starts_with("s:")) {
        value = {std::string(stored.substr(2)), false};
    } else {
        value = {std::string(stored), false};
    }
    // The base class is called by name so that a restored entry is not written back to the page.
    MemoryPreferenceStore::Store(key, std::move(value));
}

void LocalStoragePreferenceStore::Store(std::string_view key, PreferenceValue value) {
    // Built before the move below, which hands the value's text to the base class.
    const std::string stored = (value.isInt ? "i:" : "s:") + value.text;
    MemoryPreferenceStore::Store(key, std::move(value));
    web_storage_write(key.data(), static_cast<int>(key.size()), stored.data(),
                      static_cast<int>(stored.size()));
}

void LocalStoragePreferenceStore::Erase(std::string_view key) {
    if (!HasKey(key)) return;
    MemoryPreferenceStore::Erase(key);
    web_storage_write(key.data(), static_cast<int>(key.size()), nullptr, 0);
}

void LocalStoragePreferenceStore::AskToKeep() {
    web_storage_keep();
}

void LocalStoragePreferenceStore::EraseAll() {
    MemoryPreferenceStore::EraseAll();
    web_storage_write(nullptr, 0, nullptr, 0);
}

}  // namespace platform::web
