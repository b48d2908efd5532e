/*
 * Loads the offered languages, picks the current one, and turns keys into text with token values
 * filled in. Public calls that need a language go through EnsureLoaded first, so the service works
 * even when another component asks before its Awake. A lookup goes from the current name to its
 * Language, to that language's table, and then through token expansion. Token values live apart
 * from the languages, so they can be set before loading and survive a language change. Listeners
 * are told only after the new state is in place.
 */
#include "platform/i18n/localization.hpp"

#include <algorithm>
#include <cctype>

#include "platform/data/document_reader.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/world.hpp"
#include "platform/i18n/device_language.hpp"
#include "platform/i18n/localization_token.hpp"
#include "platform/i18n/token_expansion.hpp"
#include "platform/prefs/preference_store.hpp"

namespace platform {
namespace {

// "zh_Hant_TW" -> "zh-hant-tw": tags compare without case, '_' and '-' alike.
std::string NormalTag(std::string_view tag) {
    std::string out(tag);
    for (char& c : out) {
        if (c == '_') c = '-';
        // The cast to unsigned char matters: tolower is undefined for negative values, which bytes
        // of non-ASCII text can be.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

// "zh-tw" gives "zh". Without a '-', find returns npos and the whole tag comes back. Expects a tag
// already passed through NormalTag, since '_' is not treated as a separator.
std::string_view FirstPart(std::string_view tag) {
    return tag.substr(0, tag.find('-'));
}

// Keeps the slash, so a file name can be appended directly: "Localization/languages.json" gives
// "Localization/", and a bare file name gives "".
std::string FolderOf(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? "" : path.substr(0, slash + 1));
}

std::string JoinNames(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& name : names) out += (out.empty() ? "" : ", ") + name;
    return out.empty() ? "none" : out;
}

}  // namespace

// A tagged object without the component also gives nullptr; no other object is tried.
Localization* Localization::Find(const World& world) {
    GameObject* object = world.FindWithTag(ServiceTag);
    return object ? object->GetComponent<Localization>() : nullptr;
}

void Localization::Awake() {
    EnsureLoaded();
}

const std::string& Localization::CurrentLanguage() {
    EnsureLoaded();
    return current_;
}

const std::vector<std::string>& Localization::Languages() {
    EnsureLoaded();
    return names_;
}

bool Localization::HasLanguage(std::string_view name) {
    EnsureLoaded();
    return FindLanguage(name) != nullptr;
}

void Localization::SetLanguage(const std::string& name) {
    EnsureLoaded();
    Language* language = FindLanguage(name);
    if (!language) {
        LogWarning("Localization: no language \"" + name + "\" (offered: " + JoinNames(names_) +
                   "); the language stays " + (current_.empty() ? "none" : current_));
        return;
    }
    // Stored before the check for the current name, so picking the language that the device had
    // already selected still pins it for later starts.
    Preferences().SetString(LanguageKey, name);
    if (name == current_) return;
    // Reads the tables before the switch, so listeners that ask for text during the event find
    // them loaded.
    TableOf(*language);
    current_ = name;
    onLanguageChanged.Invoke();
}

// Only a found text is expanded; a missing key is returned untouched.
std::string Localization::Get(std::string_view key) {
    const std::string* text = Translation(key);
    return text ? Expand(*text) : std::string(key);
}

const std::string* Localization::Translation(std::string_view key, bool warn) {
    EnsureLoaded();
    // With no language offered current_ is "", which matches nothing because empty names are
    // refused on loading.
    Language* language = FindLanguage(current_);
    const std::string* text = language ? TableOf(*language).Find(key) : nullptr;
    if (!text && warn) {
        std::string seen = current_ + "\n" + std::string(key);
        // insert reports false for an entry already present, so "English\nPlay" is logged once
        // however often that text is drawn.
        if (warned_.insert(std::move(seen)).second)
            LogWarning("Localization: no text for \"" + std::string(key) + "\" in " +
                       (current_.empty() ? std::string("any language") : current_) +
                       "; the key is shown");
    }
    return text;
}

void Localization::SetToken(std::string_view name, std::string value) {
    if (!IsTokenName(name)) {
        LogWarning("Localization: \"" + std::string(name) +
                   "\" cannot be a token's name (letters, digits, '_', '-', '.')");
        return;
    }
    auto it = tokens_.find(name);
    // Setting "1" over "1" stops here and fires nothing. A first value of "" does fire, since an
    // empty value differs from having none.
    if (it != tokens_.end() && it->second == value) return;
    if (it == tokens_.end()) it = tokens_.emplace(std::string(name), std::string()).first;
    it->second = std::move(value);
    onTokenChanged.Invoke(it->first);
}

const std::string* Localization::Token(std::string_view name) const {
    const auto it = tokens_.find(name);
    return it == tokens_.end() ? nullptr : &it->second;
}

std::string Localization::Expand(std::string_view text, const TokenValues* local,
                                 std::vector<std::string>* usedNames) const {
    return ExpandTokens(
        text,
        [this, local](std::string_view name) -> const std::string* {
            // A local value hides the global one: with lvToken "5" in local and "1" globally, the
            // text shows 5.
            if (local) {
                if (const auto it = local->find(name); it != local->end()) return &it->second;
            }
            return Token(name);
        },
        usedNames);
}

// Does the one-time set-up in a fixed order: the list, then the choice that needs it, then the
// tables of the chosen language.
void Localization::EnsureLoaded() {
    if (loaded_) return;
    // Set before the work, so a failed load is not tried again and its errors are logged once.
    loaded_ = true;
    ReadLanguagesFile();
    current_ = ChooseStartLanguage();
    if (Language* language = FindLanguage(current_)) TableOf(*language);
    // Tokens of the scene that woke before the service: their values count from the start.
    for (LocalizationToken* token : world().FindObjectsOfType<LocalizationToken>())
        if (token->enabled() && IsTokenName(token->tokenName))
            tokens_.emplace(token->tokenName, token->value);  // a value set already is newer
}

void Localization::ReadLanguagesFile() {
    Backend* backend = world().backend();
    const std::optional<std::string> text =
        backend ? backend->ReadText(languagesFile) : std::nullopt;
    if (!text) {
        LogError(languagesFile + ": not found; no language is offered");
        return;
    }
    std::string error;
    const std::optional<DataValue> document = ReadDocument(*text, error);
    if (!document) {
        LogError(languagesFile + ": " + error + "; no language is offered");
        return;
    }
    const DataValue* list = document->Find("languages");
    if (!list || !list->IsList()) {
        LogError(languagesFile + ": expected {\"languages\": [...]}; no language is offered");
        return;
    }
    const std::string folder = FolderOf(languagesFile);
    // A bad entry is skipped on its own, and the remaining ones are still read.
    for (std::size_t i = 0; i < list->size(); ++i) {
        const DataValue& entry = (*list)[i];
        const std::string where = languagesFile + ": languages[" + std::to_string(i) + "]";
        const DataValue* name = entry.Find("name");
        if (!name || !name->IsString() || name->AsString().empty()) {
            LogError(where + " needs a \"name\" string; skipped");
            continue;
        }
        Language language;
        language.name = name->AsString();
        // The first entry with a name wins, so a name identifies one language.
        if (FindLanguage(language.name)) {
            LogError(where + ": \"" + language.name + "\" is listed twice; skipped");
            continue;
        }
        for (const char* field : {"codes", "tables"}) {
            const DataValue* values = entry.Find(field);
            if (!values) continue;
            // One item that is not a string rejects the whole field, but the language itself stays
            // on offer.
            bool strings = values->IsList();
            for (std::size_t j = 0; strings && j < values->size(); ++j)
                strings = (*values)[j].IsString();
            if (!strings) {
                LogError(where + ": \"" + field + "\" must be a list of strings; ignored");
                continue;
            }
            for (std::size_t j = 0; j < values->size(); ++j) {
                const std::string& text = (*values)[j].AsString();
                // The first letter is enough to tell "codes" from "tables". Codes are normalized
                // here so that later comparisons with the device's tag can be plain equality.
                if (field[0] == 'c')
                    language.codes.push_back(NormalTag(text));
                else
                    language.tables.push_back(folder + text);
            }
        }
        // Both lists grow together, so they keep the same order and length.
        names_.push_back(language.name);
        languages_.push_back(std::move(language));
    }
    // Read after the list because the name is checked against the languages just collected.
    if (const DataValue* fallback = document->Find("defaultLanguage")) {
        if (fallback->IsString() && FindLanguage(fallback->AsString()))
            defaultLanguage_ = fallback->AsString();
        else
            LogError(languagesFile + ": \"defaultLanguage\" is not one of the languages (" +
                     JoinNames(names_) + "); the first one is the default");
    }
    if (defaultLanguage_.empty() && !names_.empty()) defaultLanguage_ = names_.front();
}

// Writes nothing to the preferences: a stored name that is no longer offered stays there until
// SetLanguage replaces it.
std::string Localization::ChooseStartLanguage() {
    if (Preferences().HasKey(LanguageKey)) {
        const std::string stored = Preferences().GetString(LanguageKey);
        if (FindLanguage(stored)) return stored;
        LogWarning("Localization: the stored language \"" + stored +
                   "\" is not offered; following the device");
    }
    const std::string device = NormalTag(DeviceLanguage());
    if (!device.empty()) {
        // Whole tags are tried across all languages before any first part. With codes "zh-cn"
        // listed first and "zh-tw" second, a device set to "zh_TW" gets the second.
        for (const Language& language : languages_)
            if (std::find(language.codes.begin(), language.codes.end(), device) !=
                language.codes.end())
                return language.name;
        // A device set to "zh-HK" matches neither of those whole, so the first language with a
        // "zh" code is taken.
        for (const Language& language : languages_)
            for (const std::string& code : language.codes)
                if (FirstPart(code) == FirstPart(device)) return language.name;
    }
    return defaultLanguage_;
}

// Compares names exactly, case included. The pointer goes into languages_, so it holds only while
// that vector does not grow, which happens just during loading.
Localization::Language* Localization::FindLanguage(std::string_view name) {
    for (Language& language : languages_)
        if (language.name == name) return &language;
    return nullptr;
}

StringTable& Localization::TableOf(Language& language) {
    if (language.loaded) return language.table;
    // Marked first, so a missing table is reported once and not read again at every lookup.
    language.loaded = true;
    Backend* backend = world().backend();
    // Order matters because a later file overrides shared keys. A missing file does not stop those
    // after it.
    for (const std::string& path : language.tables) {
        const std::optional<std::string> text = backend ? backend->ReadText(path) : std::nullopt;
        if (!text)
            LogError(path + ": not found; the " + language.name + " texts in it are missing");
        else
            language.table.AddFile(path, *text);
    }
    return language.table;
}

}  // namespace platform
