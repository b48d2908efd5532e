#pragma once

namespace platform {

// The result codes that the play-time kit reports to its result handler.
struct PlayTimeCode {
    static constexpr int LoginSuccess = 500;     // the check passed: the player may play
    static constexpr int Exited = 1000;          // the player left the game
    static constexpr int SwitchAccount = 1001;   // the player chose another account
    static constexpr int PeriodRestrict = 1030;  // a minor outside the allowed play period
    static constexpr int DurationLimit = 1050;   // a minor who used up today's play time
    static constexpr int AgeLimit = 1100;        // too young for this game
    static constexpr int InvalidClientOrNetwork = 1200;
    static constexpr int RealNameStop = 9002;  // the player stopped the real-name verification
};

}  // namespace platform
