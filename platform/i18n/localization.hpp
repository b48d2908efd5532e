#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/component.hpp"
#include "platform/engine/event.hpp"
#include "platform/i18n/string_table.hpp"

namespace platform {

class World;

// Per-text token values, by token name.
using TokenValues = std::map<std::string, std::string, std::less<>>;

// The localization service: the languages the game offers, the current one, its
// translations, and the global token values (token syntax: token_expansion.hpp). The scene
// object tagged "Localization_UI" carries it; LocalizedText and LocalizationToken find it
// there.
//
// Languages come from a data file (languagesFile, read through the world's backend):
//   { "defaultLanguage": "English",
//     "languages": [ {"name": "Chinese", "codes": ["zh"], "tables": ["Chinese.json"]},
//                    {"name": "English", "codes": ["en"], "tables": ["English.json"]} ] }
// Table paths are relative to the languages file's folder; each table is a flat JSON object
// key -> text (string_table.hpp), and a language may have several (read in order, a later
// one winning on a shared key). A language's tables are read when it is first needed.
//
// The current language, chosen when the service is first used (its Awake, or an earlier
// LocalizedText): the one stored in the preference store under LanguageKey, if it is still
// offered; else the one whose codes match DeviceLanguage() (a whole tag such as "zh-tw"
// first, then its first part "zh"; case and '_' / '-' ignored); else defaultLanguage; else
// the first listed. Only SetLanguage stores a choice, so until the player picks one the game
// follows the device's language at each start.
//
// Bad data never stops it: a missing or malformed languages file or table is logged (naming
// the file and the place) and the service goes on with what it could read, down to no
// language at all, where every key translates to itself.
class Localization : public Component {
    PLATFORM_COMPONENT(Localization, Component)
  public:
    // The tag of the object that carries the service.
    static constexpr std::string_view ServiceTag = "Localization_UI";
    // The preference key that remembers the player's choice (a language name).
    static constexpr std::string_view LanguageKey = "Language";

    // The languages file, a path under assets/ (data).
    std::string languagesFile = "Localization/languages.json";

    // Fires after the current language changed (every LocalizedText re-applies itself).
    Event<> onLanguageChanged;
    // Fires with a token's name after its global value changed.
    Event<std::string> onTokenChanged;

    // The service on the first active object tagged ServiceTag, or nullptr.
    static Localization* Find(const World& world);

    // The current language's name ("Chinese", "English"); "" when none is offered.
    const std::string& CurrentLanguage();
    // The offered languages' names, in the languages file's order.
    const std::vector<std::string>& Languages();
    bool HasLanguage(std::string_view name);
    // Makes `name` the current language and stores it as the player's choice. Every
    // localized text changes at once (onLanguageChanged). An unknown name changes nothing,
    // with a warning; the current name only stores the choice.
    void SetLanguage(const std::string& name);

    // The translation of `key` in the current language with the global tokens filled in.
    // A missing key gives the key itself, with one warning per key and language.
    std::string Get(std::string_view key);
    // The raw translation (tokens not filled in), or nullptr when the current language has
    // none: then one warning per key and language, unless `warn` is false.
    const std::string* Translation(std::string_view key, bool warn = true);

    // Sets the global value of token `name` (see token_expansion.hpp); the localized texts
    // that use it change at once. A name that cannot be a token's is refused with a warning.
    void SetToken(std::string_view name, std::string value);
    // The global value of token `name`, or nullptr when it has none.
    const std::string* Token(std::string_view name) const;
    // `text` with its tokens filled in: from `local` first, then the global values.
    // `usedNames` receives the names of the tokens the text contains.
    std::string Expand(std::string_view text, const TokenValues* local = nullptr,
                       std::vector<std::string>* usedNames = nullptr) const;

    void Awake() override;

  private:
    struct Language {
        std::string name;
        std::vector<std::string> codes;   // lower case, '-' between parts
        std::vector<std::string> tables;  // paths under assets/
        bool loaded = false;
        StringTable table;
    };

    void EnsureLoaded();
    void ReadLanguagesFile();
    std::string ChooseStartLanguage();
    Language* FindLanguage(std::string_view name);
    StringTable& TableOf(Language& language);

    bool loaded_ = false;
    std::vector<Language> languages_;
    std::vector<std::string> names_;
    std::string defaultLanguage_;
    std::string current_;
    TokenValues tokens_;
    std::set<std::string, std::less<>> warned_;  // "language\nkey" of missing keys reported
};

}  // namespace platform
