#pragma once

#include <memory>
#include <string>

#include "platform/engine/component.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/ref.hpp"
#include "platform/engine/scene_load.hpp"
#include "platform/i18n/localized_text.hpp"
#include "platform/tween/tween.hpp"
#include "startup/quillo_sdk.hpp"

// The splash scene's flow: starts the ad facade and, 2.5 s of real time after the scene
// starts, asks for the splash ad and shows the login view: at once when no splash is on its
// way, else (fading in) once the splash has closed or failed, so that a tap meant for a
// button never lands on an ad that comes up under the finger. It brings the player through
// the store account login and the minors' play-time check; shows the login button until the
// check has passed, then the start button, which loads the play scene.
//
// States: waiting for the stored token -> logged out (login button) or checking -> passed
// (start button). A returning player with a stored token goes into the check without
// pressing login. All of it runs on the main thread; the routines' continuations come in
// later frames and end quietly once the splash scene is gone.
class SceneLoader : public platform::Component {
    PLATFORM_COMPONENT(SceneLoader, platform::Component)
  public:
    // Supplied by the scene.
    // Shown 2.5 s after the scene starts, or when the splash ad asked for then is over.
    platform::Ref<platform::GameObject> loginView;
    platform::Ref<platform::GameObject> loginBtn;
    platform::Ref<platform::GameObject> startBtn;
    // Optional: a line under the buttons (a LocalizedText, inactive in the scene) that tells a
    // player who is back at the login button why: a cancelled or failed sign-in, a stopped
    // real-name check, the age rating, the minors' play period or time, no connection.
    platform::Ref<platform::LocalizedText> loginNote;

    // true: the start button shows and the login button hides; false: the reverse.
    void ShowStartGameBtn(bool isShow);
    // Starts the account login; a successful one goes on into the play-time check.
    void ClickLoginBtn();
    // Creates and initialises a new account bridge, then starts the login-status check.
    void InitQuillo();
    // The login-status check: no stored token shows the login button; a token goes into the
    // play-time check unless it has passed already for this bridge.
    void Quillo_CheckLoginStatus();
    // The play-time check: fetches the player's profile and starts the kit for them; with no
    // profile the player is logged out and the login button shows.
    void StartAntiAddiction();
    // The kit's result: 500 passes (start button); 9002 logs out (login button); 1000, 1001,
    // 1100 and 1200 change nothing; any other code is logged as "其他可选回调". Each result
    // that leaves the player at the login button shows its loginNote line.
    void AntiAddictionCallback(int code, const std::string& errorMsg);

    // Scene changes that the game does not use but keeps at hand.
    // Loads "1_Play" directly, replacing this scene at the end of the frame.
    void LoadToPlay();
    void LoadScene(const std::string& sceneName);
    // Loads the scene in the background; this scene stays until it is loaded.
    void LoadSceneAsync(const std::string& sceneName);
    void ReloadCurrentScene();

    // The account bridge of this scene start (tests look at its flag); nullptr before Awake.
    QuilloSDK* quilloSDK() const { return _quilloSDK.get(); }
    // True while the login view waits for the splash ad to be over.
    bool IsHoldingForSplash() const { return _holdingForSplash; }

    // The creation step: schedules the login view and splash ad, starts the ad facade, shows
    // the login button and initialises the account bridge.
    void Awake() override;
    // Watches a background load until it is done, and the splash until it is over.
    void Update() override;

  private:
    // The 2.5 s step: asks for the splash and shows the login view unless the splash is on
    // its way.
    void ShowLoginViewAndSplash();
    // Shows the login view, fading it in.
    void ShowLoginView();
    // Shows the loginNote line with the translation of `key`; an empty key hides it.
    void ShowLoginNote(const std::string& key);

    bool _holdingForSplash = false;
    std::unique_ptr<QuilloSDK> _quilloSDK;
    std::shared_ptr<platform::SceneLoad> _sceneLoad;
    platform::Tween _fadeIn;
};
