#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/function.hpp"

// The game's bridge to the game store's account service and its minors' play-time kit:
// initialises both with the game's client identifier, runs the login, starts the play-time
// check for a player and logs out. A plain object, owned by the splash scene's SceneLoader;
// one per scene start. Main thread only; the routines' continuations run on the main thread
// in later frames and do nothing once the bridge is gone.
class QuilloSDK {
  public:
    QuilloSDK();
    ~QuilloSDK();
    QuilloSDK(const QuilloSDK&) = delete;
    QuilloSDK& operator=(const QuilloSDK&) = delete;

    // Whether the play-time check has passed for this bridge: false at creation and after
    // every StartAntiAddiction; the scene loader sets it when the kit reports success.
    bool hasCheckedAntiAddiction = false;

    // Receives the play-time kit's results (code, message), on the main thread. Set it before
    // InitSDK, which hands the handler it holds then to the kit.
    platform::Function<void(int code, const std::string& message)> AntiAddictionCallback;

    // Initialises the account service's login module and the play-time kit (game id = the
    // client id, no switch-account button, age ranges on) and gives the kit its handler.
    void InitSDK();

    // Starts the login and returns at once. After a successful login `callback` runs (when
    // given), and the play-time check is left to it; without a callback the bridge starts the
    // check itself. Either way the kit is started once per login. A failed or cancelled login
    // is logged ("encounter exception: {code} message: {message}", and "取消登录" for a
    // cancel) and does not call `callback`; `failed`, when given, then gets the account
    // error's code (80002: the player cancelled), so the caller can tell the player. Other
    // failures (a login already on screen) call neither.
    void QuilloLogin(platform::Function<void()> callback,
                     platform::Function<void(int code)> failed = {});

    // Clears hasCheckedAntiAddiction and starts the play-time check for the store player
    // `userIdentifier` (the profile's union identifier).
    void StartAntiAddiction(const std::string& userIdentifier);

    // Logs the player out of the account service.
    void Logout();

  private:
    // Held weakly by pending routines, so that they end quietly once the bridge is gone.
    std::shared_ptr<QuilloSDK*> self_;
};
