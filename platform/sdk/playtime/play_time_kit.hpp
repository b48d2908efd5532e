#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/engine/function.hpp"
#include "platform/sdk/playtime/play_time_config.hpp"

namespace platform {

class World;

// The store's minors' play-time compliance kit, as a demo. Started for a signed-in player, it
// shows its own screens and then reports one PlayTimeCode to the result handler, on the main
// thread, from a later frame (ServiceCallbackQueue).
//
// Its rules, plausible for a demo:
// - Real-name verification first ("DemoVerifyDialog"): the player picks an age range
//   ("DemoAgeAdult" 18+, "DemoAgeMinor" 8-17, "DemoAgeChild" under 8) or stops
//   ("DemoVerifyStop": RealNameStop, 9002). With showSwitchAccount a "DemoSwitchAccount"
//   button reports SwitchAccount (1001). The range is remembered per player, in the kit's own
//   storage (keys starting with StoragePrefix), and not asked again.
// - An adult passes (LoginSuccess, 500). A child is below the game's age rating (AgeLimit,
//   1100). A minor passes inside the allowed play period, MinorPlayStart to MinorPlayEnd, and
//   outside it sees a notice ("DemoPlayTimeNotice", closed by "DemoPlayTimeNoticeOk") and
//   gets PeriodRestrict (1030).
// - Not initialised, a game id that is not the login module's client id, or no player:
//   InvalidClientOrNetwork (1200).
// The kit's clock is DemoAccountSettings().clockMinutes running on with the engine's real
// time; DemoAccountSettings() also scripts the answers and can force a result code.
//
// Process-wide; main thread only.
class PlayTimeKit {
  public:
    using ResultHandler = platform::Function<void(int code, const std::string& message)>;

    static constexpr std::string_view StoragePrefix = "sdk.playtime.";
    // The allowed play period of minors, minutes after midnight: 20:00 to 21:00.
    static constexpr int MinorPlayStart = 20 * 60;
    static constexpr int MinorPlayEnd = 21 * 60;

    // Sets the kit up for the game; returns at once. Ends a check in progress: its screens
    // close and its result is never reported. Starts counting StartCount from 0.
    static void Init(const PlayTimeConfig& config);
    static bool IsInitialised();
    static const PlayTimeConfig& Config();

    // The handler that receives the results; the one set when a result is delivered is called.
    static void SetResultHandler(ResultHandler handler);

    // Runs the check for the store player `unionId`; returns at once. A start while a check is
    // running is ignored with a warning.
    static void StartupWithStoreAccount(std::string_view unionId);

    // True from a start until its result has been delivered.
    static bool IsChecking();
    // Starts asked for since the last Init, ignored ones included.
    static int StartCount();
    // With useAgeRange, the lower bound of the last verified player's age range (0, 8 or 18);
    // -1 when unknown or not asked for.
    static int AgeRange();
    // The kit's time of day, minutes after midnight, in `world`.
    static int ClockMinutes(const World& world);
};

}  // namespace platform
