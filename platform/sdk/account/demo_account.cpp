/*
 * Turns the page's address query into the demo account's settings. ConfigureDemoAccount cuts the
 * query into pairs, words and values, and writes what it understands into the one process-wide
 * DemoAccountConfig that DemoAccountSettings hands out. The words "fresh" and "returning" act on
 * storage at once instead of setting a field. Parsing writes over the settings already there,
 * without going back to the defaults first.
 */
#include "platform/sdk/account/demo_account.hpp"

#include <string>
#include <vector>

#include "platform/engine/log.hpp"
#include "platform/prefs/preference_store.hpp"
#include "platform/sdk/account/account_sdk.hpp"

namespace platform {

namespace {

// The play-time kit keeps what it remembers under this prefix (see PlayTimeKit).
constexpr std::string_view PlayTimeStoragePrefix = "sdk.playtime.";

// The parts are views into `text`, so its characters must outlive them. Empty parts are kept:
// "a,,b" gives three, and an empty text gives one empty part, which is why the callers test for
// them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    while (true) {
        const std::size_t at = text.find(separator);
        parts.push_back(text.substr(0, at));
        if (at == std::string_view::npos) return parts;
        text.remove_prefix(at + 1);
    }
}

// Digits only, so a sign or a space is refused. The limit of six digits keeps the value at 999999
// or less, which cannot overflow an int.
std::optional<int> ParseInt(std::string_view text) {
    if (text.empty() || text.size() > 6) return std::nullopt;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

void ForgetStored() {
    // Keys are deleted inside the loop, so it walks a snapshot and not the store itself.
    for (const auto& [key, value] : Preferences().Snapshot()) {
        const std::string_view name = key;
        if (name.starts_with(AccountSdk::StoragePrefix) || name.starts_with(PlayTimeStoragePrefix))
            Preferences().DeleteKey(key);
    }
}

// Words act in the order given and a later one wins: "adult,minor" ends as Minor.
// "fresh,returning" clears storage and then signs a new player in; the other way round nobody
// stays signed in.
bool ApplyAccountWord(std::string_view word, DemoAccountConfig& config) {
    using SignIn = DemoAccountConfig::SignIn;
    using Verification = DemoAccountConfig::Verification;
    if (word == "signin")
        config.signIn = SignIn::Accept;
    else if (word == "cancel")
        config.signIn = SignIn::Cancel;
    else if (word == "adult")
        config.verification = Verification::Adult;
    else if (word == "minor")
        config.verification = Verification::Minor;
    else if (word == "child")
        config.verification = Verification::Child;
    else if (word == "stop")
        config.verification = Verification::Stop;
    else if (word == "tokenfail")
        config.tokenQueryFails = true;
    else if (word == "profilefail")
        config.profileFails = true;
    else if (word == "fresh")
        ForgetStored();
    else if (word == "returning") {
        // A session already stored is kept, so a reload with this word does not replace the
        // player.
        if (!AccountSdk::StoredProfile()) AccountSdk::SignInDemoPlayer();
    } else {
        return false;
    }
    return true;
}

}  // namespace

DemoAccountConfig& DemoAccountSettings() {
    static DemoAccountConfig config;
    return config;
}

void ResetDemoAccount() {
    DemoAccountSettings() = DemoAccountConfig{};
}

// The hour may have one digit but the minutes need two: "9:05" gives 9 * 60 + 5 = 545, while "9:5"
// and "24:00" give nullopt.
std::optional<int> ParseClockMinutes(std::string_view text) {
    const std::vector<std::string_view> parts = Split(text, ':');
    if (parts.size() != 2 || parts[0].empty() || parts[0].size() > 2 || parts[1].size() != 2)
        return std::nullopt;
    const std::optional<int> hours = ParseInt(parts[0]);
    const std::optional<int> minutes = ParseInt(parts[1]);
    if (!hours || !minutes || *hours > 23 || *minutes > 59) return std::nullopt;
    return *hours * 60 + *minutes;
}

bool ConfigureDemoAccount(std::string_view query) {
    if (query.starts_with('?')) query.remove_prefix(1);
    DemoAccountConfig& config = DemoAccountSettings();
    bool understood = true;
    const auto reject = [&understood](std::string_view what) {
        LogWarning("[DemoAccount] ignored " + std::string(what));
        understood = false;
    };
    for (std::string_view pair : Split(query, '&')) {
        if (pair.empty()) continue;
        // A pair without '=' has an empty value: a bare "clock" is rejected, while a bare
        // "account" holds no words and passes.
        const std::size_t equals = pair.find('=');
        const std::string_view key = pair.substr(0, equals);
        const std::string_view value =
            equals == std::string_view::npos ? std::string_view() : pair.substr(equals + 1);
        if (key == "account") {
            for (std::string_view word : Split(value, ','))
                if (!word.empty() && !ApplyAccountWord(word, config))
                    reject("account word '" + std::string(word) + "'");
        } else if (key == "clock") {
            // "21:30" may arrive as "21%3A30" from a browser's address bar.
            std::string clock(value);
            for (const char* escape : {"%3A", "%3a"})
                if (const std::size_t at = clock.find(escape); at != std::string::npos)
                    clock.replace(at, 3, ":");
            if (const std::optional<int> minutes = ParseClockMinutes(clock))
                config.clockMinutes = *minutes;
            else
                reject("clock '" + std::string(value) + "' (expected HH:MM)");
        } else if (key == "kit") {
            if (const std::optional<int> code = ParseInt(value))
                config.kitResult = *code;
            else
                reject("kit '" + std::string(value) + "' (expected a result code)");
        }
    }
    return understood;
}

}  // namespace platform
