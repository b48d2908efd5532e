/*
 * Supplies the startup tests with a splash scene built in code and a play scene of one object. The
 * constructor resets the demo services and installs a scene source; loading "0_Splash" through it
 * runs BuildSplash, which creates the objects, links them and stores handles to them in the
 * fixture. Tests choose their demo settings, call StartSplash, advance time, and then read those
 * handles through the small query methods. The handles are empty until the splash scene has been
 * loaded and turn false again when it is gone.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/game_object.hpp"
#include "platform/engine/ref.hpp"
#include "platform/engine/template.hpp"
#include "platform/i18n/localized_text.hpp"
#include "platform/prefs/preference_store.hpp"
#include "platform/sdk/account/account_sdk.hpp"
#include "platform/sdk/account/demo_account.hpp"
#include "platform/sdk/ads/demo/demo_ad_script.hpp"
#include "platform/sdk/analytics/demo_analytics.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/text.hpp"
#include "startup/button_login.hpp"
#include "startup/button_start.hpp"
#include "startup/scene_loader.hpp"
#include "tests/platform/sdk/account/demo_screen_taps.hpp"
#include "tests/support/world_fixture.hpp"

// The splash scene "0_Splash" built in code (a login view, the two buttons, the scene loader)
// and a small "1_Play", with the demo account services and the demo ad network's script reset
// to their defaults.
class SplashSceneFixture : public WorldFixture {
  protected:
    SplashSceneFixture() {
        platform::ResetDemoAccount();
        platform::ResetDemoAnalytics();
        platform::DemoAdScript::Current() = platform::DemoAdScript{};
        // The source and the splash builder both keep this, so that building a scene can store its
        // new objects in the fixture's handles.
        world->SetSceneSource([this](const std::string& name) -> platform::TemplateRef {
            ++sceneReads;
            if (name == "0_Splash")
                return std::make_shared<CodeScene>(
                    name, [this](auto& w, auto* p) { return BuildSplash(w, p); });
            if (name == "1_Play")
                return std::make_shared<CodeScene>(name, [](auto& w, auto* p) {
                    return std::vector<platform::GameObject*>{w.CreateObject("PlayRoot", p)};
                });
            return nullptr;
        });
    }

    // A player who signed in on an earlier run: a stored session.
    void StoreReturningPlayer() { platform::AccountSdk::SignInDemoPlayer(); }

    // May be called again in the same test: each load builds new objects and points the handles at
    // them, which the tests that loop over cases rely on.
    void StartSplash() { world->LoadScene("0_Splash"); }

    // The handle is tested first, so the answer is false, not a crash, when the scene has gone.
    // activeSelf is the button's own flag: it can be true while the login view is still off,
    // because the button is not a child of that view.
    bool LoginShows() const { return loginBtn && loginBtn->activeSelf(); }
    bool StartShows() const { return startBtn && startBtn->activeSelf(); }
    // The key of the line under the buttons while it shows, else "".
    std::string NoteShown() const {
        return loginNote && loginNote->gameObject().activeSelf() ? loginNote->TranslationName()
                                                                 : "";
    }
    // Looks at the stored preference rather than at the account module, so it also shows whether a
    // logout reached the storage.
    bool HasSession() const {
        return platform::Preferences().HasKey(platform::AccountSdk::SessionKey);
    }

    // Calls the button component directly, whatever may lie on top of it, and needs a loaded
    // splash scene. Tap instead finds its target by name and reports whether it could be tapped.
    void ClickLogin() { loginBtn->GetComponent<platform::Button>()->Click(); }
    void ClickStart() { startBtn->GetComponent<platform::Button>()->Click(); }
    bool Tap(std::string_view name) { return demo_taps::Tap(*world, name); }

    // Rises on every request to the scene source, even for a name it does not know.
    int sceneReads = 0;
    // These do not own their objects. BuildSplash fills them, and a test can tell from a false
    // loader that the scene was destroyed.
    platform::Ref<SceneLoader> loader;
    platform::Ref<platform::GameObject> loginView;
    platform::Ref<platform::GameObject> loginBtn;
    platform::Ref<platform::GameObject> startBtn;
    platform::Ref<platform::LocalizedText> loginNote;

  private:
    // Hands each Build call on to the stored function, so loading a scene again makes new objects.
    class CodeScene : public platform::Template {
      public:
        using Build_ = std::function<std::vector<platform::GameObject*>(platform::World&,
                                                                        platform::GameObject*)>;
        CodeScene(std::string name, Build_ build)
            : name_(std::move(name)), build_(std::move(build)) {}
        const std::string& name() const override { return name_; }
        std::vector<platform::GameObject*> Build(platform::World& w,
                                                 platform::GameObject* parent) const override {
            return build_(w, parent);
        }

      private:
        std::string name_;
        Build_ build_;
    };

    std::vector<platform::GameObject*> BuildSplash(platform::World& w,
                                                   platform::GameObject* parent) {
        platform::GameObject* root = w.CreateObject("Splash", parent);
        platform::GameObject* view = w.CreateObject("LoginView", root);
        // Starts switched off, so a test that finds the view active knows that the loader turned
        // it on.
        view->SetActive(false);
        platform::GameObject* login = w.CreateObject("LoginButton", root);
        login->AddComponent<platform::Button>();
        auto* buttonLogin = login->AddComponent<ButtonLogin>();
        platform::GameObject* start = w.CreateObject("StartButton", root);
        start->AddComponent<platform::Button>();
        auto* buttonStart = start->AddComponent<ButtonStart>();
        platform::GameObject* note = w.CreateObject("LoginNote", root);
        // Off from the start, so NoteShown gives "" until the loader has something to tell the
        // player.
        note->SetActive(false);
        note->AddComponent<platform::Text>();
        auto* noteText = note->AddComponent<platform::LocalizedText>();
        // The loader's fields are set only after AddComponent has returned; code that runs while
        // the component is being added would find them unset.
        auto* sceneLoader = w.CreateObject("SceneLoader", root)->AddComponent<SceneLoader>();
        sceneLoader->loginNote = noteText;
        loginNote = noteText;
        sceneLoader->loginView = view;
        sceneLoader->loginBtn = login;
        sceneLoader->startBtn = start;
        // The buttons were made before the loader, so their links back to it are filled in here,
        // once it exists.
        buttonLogin->sceneLoader = sceneLoader;
        buttonStart->sceneLoader = sceneLoader;
        loader = sceneLoader;
        loginView = view;
        loginBtn = login;
        startBtn = start;
        // The other objects hang below the root as its children, so the root alone is returned.
        return {root};
    }
};
