#pragma once

#include <optional>
#include <string_view>

namespace platform {

// How the demo account service and its play-time kit behave: what the player answers on
// their screens, the time of day the kit sees, scripted failures and the service's latency.
// Process-wide. Tests set it directly (DemoAccountSettings() = {...}); the web page fills it
// from its address through ConfigureDemoAccount. platform/sdk/README-startup.md lists the
// address parameters.
struct DemoAccountConfig {
    enum class SignIn { Ask, Accept, Cancel };
    enum class Verification { Ask, Adult, Minor, Child, Stop };

    // The sign-in dialog: wait for a tap (Ask), or answer by itself after answerSeconds.
    SignIn signIn = SignIn::Ask;
    // The kit's real-name verification screen, likewise. A scripted answer is used even for
    // a player whose age the kit remembers.
    Verification verification = Verification::Ask;
    // When set, the kit reports this code (1000, 1001, 1050, 1100, 1200...) after its latency
    // instead of running its check.
    std::optional<int> kitResult;
    // The stored-token query fails (as when the service's storage cannot be read).
    bool tokenQueryFails = false;
    // Fetching the player's profile fails with a network error.
    bool profileFails = false;
    // The kit's clock: the time of day, in minutes after midnight, when the world started; it
    // runs on with the engine's real time (never the wall clock). Default 12:00.
    int clockMinutes = 12 * 60;
    // Seconds of engine real time before a result arrives (a server round trip). Default 0.3.
    float latencySeconds = 0.3f;
    // Seconds a screen with a scripted answer stays up before answering. Default 0.8.
    float answerSeconds = 0.8f;
};

// The process-wide settings, defaults until changed.
DemoAccountConfig& DemoAccountSettings();

// Puts the defaults back (tests, between cases). Stored sessions are not touched.
void ResetDemoAccount();

// Applies the page's address query ("?account=minor,signin&clock=21:30&kit=1050"): the keys
// "account", "clock" and "kit"; other keys belong to other services and are ignored. Unknown
// words and malformed values get a warning line and change nothing. Call after the
// preference store is installed (the words "fresh" and "returning" act on the stored
// session) and before the first scene loads. Returns false when something was not understood.
bool ConfigureDemoAccount(std::string_view query);

// Minutes after midnight for "HH:MM" (00:00 to 23:59), or nullopt.
std::optional<int> ParseClockMinutes(std::string_view text);

}  // namespace platform
