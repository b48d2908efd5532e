// The home view's level-select and sign-in buttons in the shipped play scene: the scene's own
// configuration opens each view; UIManager's listeners on them (ShowLevelSelect, ShowSignIn)
// add nothing, so each press opens exactly its view and leaves the others as they were.
#include <map>
#include <optional>
#include <string>

#include "platform/ui/view.hpp"
#include "tests/support/play_scene_fixture.hpp"
#include "ui/ui_manager.hpp"

namespace {

using platform::ViewState;

const char* const Views[] = {"Canvas/HomeView",        "Canvas/PlayView",   "Canvas/SuccessView",
                             "Canvas/LevelSelectView", "Canvas/SignInView", "Canvas/SettingsView"};

class UIManagerHomeButtonsTest : public PlaySceneFixture {
  protected:
    void SetUp() override {
        ASSERT_TRUE(world->LoadScene("1_Play"));
        RunFor(1.0);
        ui = UIManager::Instance();
        ASSERT_NE(ui, nullptr);
    }
    // Whether each view is on screen (visible or on its way in).
    std::map<std::string, bool> Showing() const {
        std::map<std::string, bool> showing;
        for (const char* view : Views) {
            const std::optional<ViewState> state = StateOf(view);
            showing[view] = state == ViewState::Visible || state == ViewState::Showing;
        }
        return showing;
    }

    UIManager* ui = nullptr;
};

TEST_F(UIManagerHomeButtonsTest, EachButtonOpensItsOwnViewAndNothingElse) {
    const std::map<std::string, bool> before = Showing();
    ASSERT_TRUE(before.at("Canvas/HomeView"));
    const struct {
        const char* button;
        const char* view;
    } cases[] = {
        {"Canvas/HomeView/LevelSelectButton", "Canvas/LevelSelectView"},
        {"Canvas/HomeView/SignInButton", "Canvas/SignInView"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        ASSERT_TRUE(Tap(c.button));
        RunFor(1.0);
        std::map<std::string, bool> expected = before;
        expected[c.view] = true;
        EXPECT_EQ(Showing(), expected);
        world->Find(c.view)->GetComponent<platform::View>()->Hide();
        RunFor(1.0);
        EXPECT_EQ(Showing(), before);
    }
}

// Called on their own, as a control of the scene might, they change no view: opening is the
// scene's business, and a listener that toggled would close the view the scene just opened.
TEST_F(UIManagerHomeButtonsTest, TheListenersThemselvesLeaveEveryViewAsItWas) {
    const std::map<std::string, bool> before = Showing();
    ui->ShowLevelSelect();
    ui->ShowSignIn();
    RunFor(1.0);
    EXPECT_EQ(Showing(), before);

    ASSERT_TRUE(Tap("Canvas/HomeView/LevelSelectButton"));
    RunFor(1.0);
    ui->ShowLevelSelect();
    RunFor(1.0);
    EXPECT_TRUE(Showing().at("Canvas/LevelSelectView"));
}

}  // namespace
