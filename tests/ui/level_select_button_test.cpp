// The level select: its buttons' looks and taps, the pages built from the level register and
// the arrows that page through them. On the play screen built in code with 30 riddles and
// the closing page, and through the play scene as it ships.
#include "ui/level_select_button.hpp"

#include <string>
#include <vector>

#include "core/component_registration.hpp"
#include "core/data.hpp"
#include "core/level_prefab_register.hpp"
#include "platform/data/template_cache.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_animation.hpp"
#include "platform/ui/view.hpp"
#include "tests/core/play_screen_fixture.hpp"
#include "tests/support/reward_scene_fixture.hpp"
#include "ui/level_page_controller.hpp"
#include "ui/level_select_pages.hpp"

namespace {

using platform::LogLevel;

// 30 riddles and the closing page, with the level select built from the shipped templates.
class LevelSelectTest : public PlayScreenFixture {
  protected:
    // BuildScreen gets one level more than this, so level 31 is the closing page. Thirty also
    // fills three pages of ten exactly, with no part-filled page at the end.
    static constexpr int Riddles = 30;

    LevelSelectTest() : cache([this](std::string_view path) { return backend.ReadText(path); }) {
        RegisterAllComponents();
        BuildScreen(Riddles + 1);
        // The templates and the parent are assigned between BeginBuild and CompleteBuild, so the
        // component already has all three when the build completes. Move them after CompleteBuild
        // and it could start without anything to build its pages from.
        world->BeginBuild();
        platform::GameObject* holder = world->CreateObject("LevelSelect");
        pages = holder->AddComponent<LevelSelectPages>();
        pages->pageTemplate = cache.Load("Prefabs/UI/LevelSelectPage.json");
        pages->buttonTemplate = cache.Load("Prefabs/UI/LevelSelectButton.json");
        pages->pageParent = &ui->levelView->gameObject();
        world->CompleteBuild({holder});
        // The tests start with the level select open and one frame run. A test that changes the
        // stored progress has to call Reopen before it looks at the buttons again.
        ui->levelView->ShowInstantly();
        Step();
    }

    // The search by name passes over inactive objects, so this finds buttons of the page on show
    // and gives null for the others. Level 11, for example, is found once the second page is open.
    LevelSelectButton* ButtonOf(int level) const {
        platform::GameObject* object = world->Find("Level (" + std::to_string(level) + ")");
        return object ? object->GetComponent<LevelSelectButton>() : nullptr;
    }
    // Reads the object's own flag, not that of its parents. A reference that is not set counts as
    // inactive, so an EXPECT_FALSE on it also holds when the object is missing.
    bool Active(const platform::Ref<platform::GameObject>& object) const {
        return object && object->activeSelf();
    }
    // Reopens the view, as the home button and the level-select button do.
    void Reopen() {
        ui->levelView->HideInstantly();
        ui->levelView->ShowInstantly();
    }
    // Gives -1 when no page is visible. If two are visible while one replaces the other, the
    // higher index wins, so the tests let the change finish before they ask.
    int ShownPage() const {
        int shown = -1;
        for (std::size_t i = 0; i < ui->levelSelectViews.size(); ++i)
            if (ui->levelSelectViews[i]->IsVisible()) shown = static_cast<int>(i);
        return shown;
    }

    platform::TemplateCache cache;
    platform::Ref<LevelSelectPages> pages;
};

// The register holds 31 levels, but the buttons stop at 30: a button for the closing page would
// need a fourth page.
TEST_F(LevelSelectTest, ThirtyRiddlesMakeThreePagesOfTenWithoutTheClosingPage) {
    ASSERT_EQ(ui->levelSelectViews.size(), 3u);
    for (int page = 0; page < 3; ++page) {
        SCOPED_TRACE(page);
        const platform::GameObject& object = ui->levelSelectViews[page]->gameObject();
        // Pages count from 0 in the list but from 1 in their names and in the text, so index 0 is
        // "Page (1)" and reads "1 / 3".
        EXPECT_EQ(object.name(), "Page (" + std::to_string(page + 1) + ")");
        EXPECT_EQ(object.Find("PageNumber")->GetComponent<platform::Text>()->text,
                  std::to_string(page + 1) + " / 3");
        // Children are filtered by component because the page number is on the page too and must
        // not be counted.
        int buttons = 0;
        for (std::size_t i = 0; i < object.ChildCount(); ++i)
            if (object.Child(i)->GetComponent<LevelSelectButton>()) ++buttons;
        EXPECT_EQ(buttons, 10);
    }
    // Hidden pages are inactive: look for their buttons on the page itself.
    EXPECT_NE(ui->levelSelectViews[2]->gameObject().Find("Level (30)"), nullptr);
    EXPECT_EQ(ui->levelSelectViews[2]->gameObject().Find("Level (31)"), nullptr);
    EXPECT_EQ(ShownPage(), 0);
    EXPECT_TRUE(log.Texts(LogLevel::Error).empty());
}

// Nothing is stored yet, so level 1 is both open and the current one. Levels 2 to 10 are the rest
// of the first page, the part that ButtonOf can reach.
TEST_F(LevelSelectTest, AFreshInstallShowsLevelOneOpenAndCurrentAndEveryOtherLocked) {
    LevelSelectButton* first = ButtonOf(1);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(Active(first->unlockObj));
    EXPECT_FALSE(Active(first->lockObj));
    EXPECT_TRUE(Active(first->currentState));
    EXPECT_TRUE(first->gameObject().GetComponent<platform::Button>()->interactable);
    EXPECT_EQ(first->levelText->text, "1");
    for (int level = 2; level <= 10; ++level) {
        SCOPED_TRACE(level);
        LevelSelectButton* button = ButtonOf(level);
        EXPECT_TRUE(Active(button->lockObj));
        EXPECT_FALSE(Active(button->unlockObj));
        EXPECT_FALSE(Active(button->currentState));
        EXPECT_FALSE(button->gameObject().GetComponent<platform::Button>()->interactable);
    }
}

TEST_F(LevelSelectTest, AfterLevelOneLevelTwoIsOpenAndCurrentOnceTheViewIsReopened) {
    game->CompleteLevel();
    // While the view stays open the buttons keep their look.
    EXPECT_TRUE(Active(ButtonOf(2)->lockObj));
    // Showing the view again is what makes the buttons read the progress. The current mark then
    // moves from level 1 to level 2, while level 1 stays open.
    Reopen();
    EXPECT_TRUE(Active(ButtonOf(2)->unlockObj));
    EXPECT_TRUE(Active(ButtonOf(2)->currentState));
    EXPECT_TRUE(Active(ButtonOf(1)->unlockObj));
    EXPECT_FALSE(Active(ButtonOf(1)->currentState));
    EXPECT_TRUE(Active(ButtonOf(3)->lockObj));
}

TEST_F(LevelSelectTest, TappingAnUnlockedLevelOpensItAndALockedOneDoesNothing) {
    Data::SetLevelUnlock(4, true);
    Reopen();
    // Called directly, past the Button component and its interactable flag, so it is the handler
    // itself that has to turn the locked level down. CurrentNumber stays 0, as no level has been
    // opened.
    ButtonOf(5)->OnButtonClick();
    RunFor(0.1);
    EXPECT_EQ(CurrentNumber(), 0);
    EXPECT_TRUE(ui->levelView->IsVisible());

    // This one goes through the Button, so it also covers the link from the click to the handler.
    // The second that follows leaves time for the level select to give way to the play view.
    ButtonOf(4)->gameObject().GetComponent<platform::Button>()->Click();
    RunFor(1.0);
    EXPECT_EQ(CurrentNumber(), 4);
    EXPECT_EQ(Data::LevelIndex(), 4);
    EXPECT_FALSE(ui->levelView->IsVisible());
    EXPECT_TRUE(ui->playView->IsVisible());
}

TEST_F(LevelSelectTest, PassedCurrentOpenAndLockedLevelsEachLookTheirOwn) {
    // Levels 1 to 5 reached, level 3 skipped, level 2 replayed: 1, 2 and 4 are solved; 3 is
    // open but waits, like 5, the one to play next.
    for (int n = 1; n <= 5; ++n) Data::SetLevelUnlock(n, true);
    for (int n : {1, 2, 4}) Data::SetLevelSolved(n, true);
    // The current mark follows this index, not the furthest level reached: level 2 is passed and
    // current at once, and level 5 is open without the mark.
    Data::SetLevelIndex(2);
    Reopen();
    // Passed comes from the solved flags and locked from the unlock flags. Level 3 has been
    // unlocked but not solved, so all three of its columns are false, and level 6 is the first one
    // without an unlock flag.
    const struct {
        int level;
        bool passed, current, locked;
    } cases[] = {
        {1, true, false, false}, {2, true, true, false},   {3, false, false, false},
        {4, true, false, false}, {5, false, false, false}, {6, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        LevelSelectButton* button = ButtonOf(c.level);
        EXPECT_EQ(Active(button->passedObj), c.passed);
        EXPECT_EQ(Active(button->currentState), c.current);
        EXPECT_EQ(Active(button->lockObj), c.locked);
        // Only a locked level takes taps on its cover.
        EXPECT_EQ(button->lockedTap->gameObject().activeSelf(), c.locked);
    }
}

TEST_F(LevelSelectTest, ATapOnALockedLevelShakesItAndPlaysTheErrorSoundOnly) {
    // The pointer is kept across the Reopen below, which shows and hides the same buttons and does
    // not build new ones.
    LevelSelectButton* locked = ButtonOf(5);
    locked->lockedTap->Click();
    EXPECT_TRUE(locked->lockedShake->IsPlaying());
    EXPECT_EQ(OneShots("error"), 1);
    RunFor(1.0);
    EXPECT_EQ(CurrentNumber(), 0);
    EXPECT_TRUE(ui->levelView->IsVisible());
    // Unlocked since: the cover has gone, and a stray call does nothing.
    Data::SetLevelUnlock(5, true);
    Reopen();
    // The cover is inactive by now, so the handler is called directly. The count stays at the 1
    // from the first tap, which shows that the handler checks the lock for itself.
    locked->OnLockedTap();
    EXPECT_EQ(OneShots("error"), 1);
}

// The index goes 0, 1, 2 and back to 0, with one press too many at either end. Such a press leaves
// the index alone and adds one error sound, two in all.
TEST_F(LevelSelectTest, ArrowsPageWithTheViewsAndPlayTheErrorSoundPastEitherEnd) {
    ui->OnLeftButtonClick();
    EXPECT_EQ(OneShots("error"), 1);
    EXPECT_EQ(ui->selectViewIndex, 0);

    ui->OnRightButtonClick();
    RunFor(0.5);
    EXPECT_EQ(ShownPage(), 1);
    EXPECT_TRUE(ui->leftButton->interactable);
    EXPECT_TRUE(ui->rightButton->interactable);
    // The page's buttons refresh as the page opens.
    EXPECT_TRUE(Active(ButtonOf(11)->lockObj));

    ui->OnRightButtonClick();
    RunFor(0.5);
    EXPECT_EQ(ShownPage(), 2);
    EXPECT_FALSE(ui->rightButton->interactable);
    // Called directly, since the right button is no longer interactable on the last page. The
    // handler has to stop at index 2 by itself.
    ui->OnRightButtonClick();
    EXPECT_EQ(OneShots("error"), 2);
    RunFor(0.5);
    EXPECT_EQ(ShownPage(), 2);
    EXPECT_EQ(ui->selectViewIndex, 2);

    // Two presses with no frame between them both count, 2 to 1 to 0, so the index moves at once
    // and does not wait for the page's animation. Half a second later page 0 is the one left on
    // show.
    ui->OnLeftButtonClick();
    ui->OnLeftButtonClick();
    RunFor(0.5);
    EXPECT_EQ(ShownPage(), 0);
    EXPECT_FALSE(ui->leftButton->interactable);
    EXPECT_TRUE(ui->rightButton->interactable);
    EXPECT_EQ(OneShots("error"), 2);
}

TEST_F(LevelSelectTest, AButtonNamedWithoutANumberIsLevelZeroLockedWithAnError) {
    // Fetched before the rename, because ButtonOf searches by the very name that is about to
    // change.
    LevelSelectButton* button = ButtonOf(3);
    button->gameObject().SetName("Back");
    Reopen();
    // The list is compared whole: one error for one showing, and none from the buttons whose names
    // do hold a number. Level 0 has no unlock flag, so the button falls back to the locked look.
    EXPECT_EQ(log.Texts(LogLevel::Error),
              (std::vector<std::string>{"Invalid level button name: Back"}));
    EXPECT_TRUE(Active(button->lockObj));
    EXPECT_EQ(button->levelText->text, "0");
}

using LevelPageControllerTest = WorldFixture;

TEST_F(LevelPageControllerTest, PagesStopAtBothEndsSilently) {
    platform::GameObject* root = world->CreateObject("Pages");
    std::vector<platform::GameObject*> nodes;
    for (int i = 0; i < 3; ++i) nodes.push_back(world->CreateObject("Page", root));
    auto* pager = root->AddComponent<LevelPageController>();
    // The pages are handed over before the first Step, after which the first page alone is active.
    for (platform::GameObject* node : nodes) pager->levelPages.emplace_back(node);
    Step();
    // One digit per page in order, 1 for active, so "010" means that just the middle page shows.
    const auto shown = [&] {
        std::string pattern;
        for (platform::GameObject* node : nodes) pattern += node->activeSelf() ? '1' : '0';
        return pattern;
    };
    EXPECT_EQ(shown(), "100");
    pager->ShowPreviousPage();
    EXPECT_EQ(shown(), "100");
    pager->ShowNextPage();
    pager->ShowNextPage();
    // The third press is past the end and must not be remembered. If the index had gone on to 3,
    // the single step back below would lead to "001" instead of "010".
    pager->ShowNextPage();
    EXPECT_EQ(shown(), "001");
    pager->ShowPreviousPage();
    EXPECT_EQ(shown(), "010");
}

// Through the shipped scene: one button per riddle of its register, whatever their number.
using LevelSelectSceneTest = RewardSceneFixture;

TEST_F(LevelSelectSceneTest, TheSceneHasOneButtonPerRiddleOfItsRegisterAndOpensLevelOne) {
    Load();
    // The register's last entry is the closing page, which is not a riddle and has no button.
    const int riddles = LevelPrefabRegister::LevelCount() - 1;
    ASSERT_GE(riddles, 1);
    // Adding 9 before the division rounds up: 30 riddles give 39 / 10 = 3 pages, 31 give 40 / 10 =
    // 4.
    EXPECT_EQ(static_cast<int>(ui->levelSelectViews.size()), (riddles + 9) / 10);
    int buttons = 0;
    for (const auto& page : ui->levelSelectViews) {
        const platform::GameObject& object = page->gameObject();
        for (std::size_t i = 0; i < object.ChildCount(); ++i)
            if (object.Child(i)->GetComponent<LevelSelectButton>()) ++buttons;
    }
    EXPECT_EQ(buttons, riddles);

    ui->levelSelectButton->Click();
    RunFor(0.5);
    ASSERT_TRUE(ui->levelView->IsVisible());
    platform::GameObject* first = world->Find("Level (1)");
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->GetComponent<LevelSelectButton>()->currentState->activeSelf());
    first->GetComponent<platform::Button>()->Click();
    RunFor(1.0);
    ASSERT_NE(Level(), nullptr);
    EXPECT_EQ(Level()->name(), "Level1");
    EXPECT_FALSE(ui->levelView->IsVisible());
    EXPECT_TRUE(log.Texts(LogLevel::Error).empty());
}

}  // namespace
