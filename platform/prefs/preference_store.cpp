#include "platform/prefs/preference_store.hpp"

#include <charconv>

#include "platform/engine/log.hpp"
#include "platform/prefs/memory_preference_store.hpp"

namespace platform {
namespace {

// Only the exact decimal form that SetInt writes: no sign other than '-', no spaces, in range.
std::optional<std::int32_t> ParseInt(std::string_view text) {
    std::int32_t value = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

// A stored value as a log line quotes it: in double quotes, cut to 40 bytes (at a character
// boundary, marked with "...") so that a long damaged value keeps the line short.
std::string QuotedValue(std::string_view text) {
    constexpr std::size_t longest = 40;
    if (text.size() <= longest) return "\"" + std::string(text) + "\"";
    std::size_t cut = longest;
    // Back off over continuation bytes (10xxxxxx) so no character is split.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return "\"" + std::string(text.substr(0, cut)) + "...\"";
}

PreferenceStore* installed = nullptr;

PreferenceStore& DefaultStore() {
    static MemoryPreferenceStore store;
    return store;
}

}  // namespace

bool PreferenceStore::HasKey(std::string_view key) const {
    return Find(key).has_value();
}

std::int32_t PreferenceStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
    std::optional<PreferenceValue> value = Find(key);
    if (!value) return defaultValue;
    if (value->isInt) {
        if (std::optional<std::int32_t> number = ParseInt(value->text)) return *number;
    }
    WarnDamaged(key, value->text,
                "Preference \"" + std::string(key) + "\" holds " + QuotedValue(value->text) +
                    (value->isInt ? ", not a valid 32-bit integer" : ", a string, not an integer") +
                    "; read as the default " + std::to_string(defaultValue));
    return defaultValue;
}

void PreferenceStore::SetInt(std::string_view key, std::int32_t value) {
    Store(key, {std::to_string(value), true});
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    std::optional<PreferenceValue> value = Find(key);
    if (!value) return std::string(defaultValue);
    if (!value->isInt) return std::move(value->text);
    WarnDamaged(key, value->text,
                "Preference \"" + std::string(key) + "\" holds " + QuotedValue(value->text) +
                    ", an integer, not a string; read as the default");
    return std::string(defaultValue);
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    Store(key, {std::string(value), false});
}

void PreferenceStore::WarnDamaged(std::string_view key, std::string_view storedText,
                                  std::string_view message) const {
    if (warned_.emplace(std::string(key), std::string(storedText)).second) LogWarning(message);
}

void PreferenceStore::DeleteKey(std::string_view key) {
    Erase(key);
}

void PreferenceStore::DeleteAll() {
    EraseAll();
}

PreferenceStore& Preferences() {
    return installed ? *installed : DefaultStore();
}

PreferenceStore* SetPreferences(PreferenceStore* store) {
    PreferenceStore* previous = installed;
    installed = store;
    return previous;
}

}  // namespace platform
