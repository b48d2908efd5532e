// The splash scene as the game ships it: assets/Scenes/0_Splash.json.
#include <memory>
#include <optional>
#include <string>

#include "platform/data/registry.hpp"
#include "platform/data/template_cache.hpp"
#include "platform/i18n/device_language.hpp"
#include "platform/i18n/i18n_components.hpp"
#include "platform/sdk/account/account_sdk.hpp"
#include "platform/sdk/account/demo_account.hpp"
#include "platform/ui/ui_components.hpp"
#include "startup/scene_loader.hpp"
#include "startup/startup_components.hpp"
#include "tests/platform/sdk/account/demo_screen_taps.hpp"
#include "tests/support/world_fixture.hpp"

using platform::DemoAccountConfig;
using platform::DemoAccountSettings;
using platform::LogLevel;

namespace {

// Loads the splash scene through the template cache, as data, and so covers what a scene built in
// code cannot: component registration, references between objects, translated texts, and taps that
// travel through the real layout.
class SplashSceneDataTest : public WorldFixture {
  protected:
    SplashSceneDataTest() {
        platform::ResetDemoAccount();
        // Registration has to come before any test loads the scene, whose components are created
        // from data. The first test also checks that it left no problems in the Registry.
        platform::RegisterUiComponents();
        platform::RegisterI18nComponents();
        RegisterStartupComponents();
        // The expected texts are Chinese, so the language is fixed here instead of depending on
        // the machine that runs the test.
        platform::SetDeviceLanguage("zh-CN");
        platform::SceneSource files = cache.MakeSceneSource();
        // The file source is captured by copy, because the local variable ends with the
        // constructor while the world goes on using the lambda.
        world->SetSceneSource([files](const std::string& name) -> platform::TemplateRef {
            if (name == "1_Play") return std::make_shared<PlayScene>();
            return files(name);
        });
    }
    ~SplashSceneDataTest() override { platform::SetDeviceLanguage(""); }

    // The play scene stands in for the real one: one object.
    class PlayScene : public platform::Template {
      public:
        const std::string& name() const override { return name_; }
        std::vector<platform::GameObject*> Build(platform::World& w,
                                                 platform::GameObject* parent) const override {
            return {w.CreateObject("PlayRoot", parent)};
        }

      private:
        // name() returns a reference, so the text has to live in the template itself.
        std::string name_ = "1_Play";
    };

    // Returns the text of the first component that shows one. A missing object and an object
    // without text both give nullopt, so a comparison with the expected words fails instead of
    // crashing.
    std::optional<std::string> TextOf(const char* path) const {
        platform::GameObject* object = world->Find(path);
        if (!object) return std::nullopt;
        for (std::size_t i = 0; i < object->ComponentCount(); ++i)
            if (auto text = object->ComponentAt(i)->ShownText()) return text;
        return std::nullopt;
    }

    // Reads files through the fixture's backend, reached by the captured this.
    platform::TemplateCache cache{[this](std::string_view path) { return backend.ReadText(path); }};
};

TEST_F(SplashSceneDataTest, LoadsCleanlyWiredAndLocalized) {
    EXPECT_TRUE(platform::Registry::Problems().empty());
    ASSERT_TRUE(world->LoadScene("0_Splash"));
    EXPECT_TRUE(log.Texts(LogLevel::Error).empty());
    SceneLoader* loader = world->FindObjectOfType<SceneLoader>();
    ASSERT_NE(loader, nullptr);
    // The references in the data must have been resolved to live objects by the time LoadScene
    // returns.
    EXPECT_TRUE(loader->loginView && loader->loginBtn && loader->startBtn);
    EXPECT_FALSE(loader->loginView->activeSelf());
    EXPECT_EQ(TextOf("Canvas/Title"), "脑洞谜题盒");
    RunFor(2.5);
    // The splash ad is on its way: the login view waits for it to be over.
    EXPECT_FALSE(loader->loginView->activeSelf());
    // By 3.0 s in all, the ad asked for at 2.5 s must be on screen. The 0.2 s after the skip are
    // for the login view to appear.
    RunFor(0.5);
    ASSERT_NE(world->Find("DemoSplashAd"), nullptr);
    ASSERT_TRUE(demo_taps::Tap(*world, "DemoAdSkipButton"));
    RunFor(0.2);
    EXPECT_TRUE(loader->loginView->activeSelf());
    EXPECT_EQ(TextOf("LoginButton/Label"), "登录游戏");
    EXPECT_TRUE(log.Contains("Button"));  // the login button found its UI button
    // Compared as a list, so that a failure prints the warnings themselves.
    EXPECT_EQ(log.Texts(LogLevel::Warning), std::vector<std::string>{});
}

TEST_F(SplashSceneDataTest, AFingerOnTheButtonsLogsInAndStartsThePlayScene) {
    // The age check is answered by this setting, so the sign-in dialog is the only one the test
    // has to tap.
    DemoAccountSettings().verification = DemoAccountConfig::Verification::Adult;
    ASSERT_TRUE(world->LoadScene("0_Splash"));
    RunFor(2.6);
    // The splash ad is coming: no login button to reach for until it is over.
    EXPECT_FALSE(demo_taps::Tap(*world, "LoginButton"));
    // Brings the total to 3.0 s, when the ad must be up and can be skipped.
    RunFor(0.4);
    ASSERT_NE(world->Find("DemoSplashAd"), nullptr);
    ASSERT_TRUE(demo_taps::Tap(*world, "DemoAdSkipButton"));
    RunFor(0.2);
    // Taps go through the game's UI, as a player's would.
    ASSERT_TRUE(demo_taps::Tap(*world, "LoginButton"));
    ASSERT_NE(world->Find("DemoSignInDialog"), nullptr);
    ASSERT_TRUE(demo_taps::Tap(*world, "DemoSignInButton"));
    RunFor(3);
    platform::GameObject* start = world->Find("StartButton");
    ASSERT_NE(start, nullptr);
    // Find gives nothing for the login button once it is out of play, so no finger can start a
    // second login.
    EXPECT_EQ(world->Find("LoginButton"), nullptr);
    ASSERT_TRUE(demo_taps::Tap(*world, "StartButton"));
    // The play scene is loaded in the background, so the change needs a little time after the tap.
    RunFor(0.2);
    EXPECT_EQ(world->ActiveSceneName(), "1_Play");
    EXPECT_NE(world->Find("PlayRoot"), nullptr);
}

}  // namespace
