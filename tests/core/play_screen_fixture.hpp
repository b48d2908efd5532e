/*
 * Builds a whole play screen out of code, so that tests can run the game's managers without a
 * scene file. A test derives from the fixture, calls BuildScreen, acts through ui, game, levels or
 * popups, and then reads what happened from the journal, the headless devices and the log. Levels
 * and marks are code templates, whose build function runs for every copy. Each level copy gets its
 * number and a pointer to the fixture's journal, so the order of level creation and destruction
 * can be compared as plain strings.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "audio/settings_manager.hpp"
#include "core/data.hpp"
#include "core/game_manager.hpp"
#include "core/level_manager.hpp"
#include "core/level_prefab_register.hpp"
#include "levels/level_base.hpp"
#include "platform/backend/headless/headless_audio_device.hpp"
#include "platform/backend/headless/headless_haptics_device.hpp"
#include "platform/engine/template.hpp"
#include "platform/i18n/localization.hpp"
#include "platform/i18n/localization_token.hpp"
#include "platform/i18n/localized_text.hpp"
#include "platform/text/text_animation_player.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/popups.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/toggle.hpp"
#include "platform/ui/tooltip_trigger.hpp"
#include "platform/ui/ui_animation.hpp"
#include "platform/ui/view.hpp"
#include "tests/support/world_fixture.hpp"
#include "ui/ui_manager.hpp"

// A template made in code: `build` makes the roots under the given parent.
class CodeTemplate : public platform::Template {
  public:
    using BuildFn =
        std::function<std::vector<platform::GameObject*>(platform::World&, platform::GameObject*)>;
    CodeTemplate(std::string name, BuildFn build)
        : name_(std::move(name)), build_(std::move(build)) {}
    const std::string& name() const override { return name_; }
    std::vector<platform::GameObject*> Build(platform::World& world,
                                             platform::GameObject* parent) const override {
        // Runs the stored function anew for every copy, so it must be callable repeatedly; an
        // empty function would throw std::bad_function_call here.
        return build_(world, parent);
    }

  private:
    std::string name_;
    // Whatever the function captures by pointer or reference has to outlive this template and
    // everything that still holds it.
    BuildFn build_;
};

// One object named `name` per copy.
inline platform::TemplateRef NamedTemplate(const std::string& name) {
    // The lambda takes its own copy of the name, because the template outlives the caller's
    // string.
    return std::make_shared<CodeTemplate>(
        name, [name](platform::World& w, platform::GameObject* p) {
            return std::vector<platform::GameObject*>{w.CreateObject(name, p)};
        });
}

// A level whose hooks write "<hook> <number>" into a shared journal.
class JournalLevel : public LevelBase {
    PLATFORM_COMPONENT(JournalLevel, LevelBase)
  public:
    // Filled in by LevelTemplate after the component is added; 0 until then.
    int number = 0;
    // Not owned. While it is null the hooks write nothing.
    std::vector<std::string>* journal = nullptr;
    // How often the win check was asked for; the override only counts and decides nothing.
    int checks = 0;

    // The entry appears only if number and journal are set before this hook runs; level 2 then
    // writes "awake 2".
    void Awake() override { Write("awake"); }
    void OnDestroy() override { Write("destroy"); }
    void CheckWinCondition() override { ++checks; }

  private:
    void Write(const std::string& hook) {
        if (journal) journal->push_back(hook + " " + std::to_string(number));
    }
};

// Helper with access to UIManager's hint display.
class UIManagerAccess {
  public:
    static void ShowTips(UIManager& ui, int index) { ui.ShowTips(index); }
    static void EnableRewardedAdButton(UIManager& ui) { ui.EnableRewardedAdButton(); }
    static void DisableRewardedAdButton(UIManager& ui) { ui.DisableRewardedAdButton(); }
};

// The play screen built in code, with every manager of the play scene and `levelCount`
// journal levels registered as 1..levelCount, on a headless audio and haptics device.
class PlayScreenFixture : public WorldFixture {
  protected:
    // The clips go in under the "Sounds/" prefix that OneShots puts before its argument, so a test
    // asks for "click" and means "Sounds/click". They are added here so that they exist before any
    // manager is built.
    PlayScreenFixture() {
        for (const char* name :
             {"click", "correct", "success", "anim", "error", "wrong1", "wrong2", "bgm1", "bgm2"})
            audio.AddClip(std::string("Sounds/") + name, 2.0f);
    }
    // The world goes first: its objects' destruction hooks still write to the journal and
    // reach the devices.
    ~PlayScreenFixture() override { world.reset(); }

    // Builds the screen; its creation hooks run in hierarchy order, the managers first.
    void BuildScreen(int levelCount = 3) {
        using namespace platform;
        // Opens the build that CompleteBuild closes below. The fields set after each AddComponent
        // must be in place before the creation hooks read them.
        world->BeginBuild();
        GameObject* managers = world->CreateObject("Managers");
        auto* registerComponent = managers->AddComponent<LevelPrefabRegister>();
        // The default of 3 registers levels 1, 2 and 3; a count of 0 leaves the register empty.
        for (int n = 1; n <= levelCount; ++n)
            registerComponent->levelPrefabs.push_back({n, LevelTemplate(n)});
        managers->AddComponent<LevelManager>();

        GameObject* service = world->CreateObject("Localization");
        service->SetTag(std::string(Data::localizationUI));
        // The path is taken from the member at this moment, so a test that wants another languages
        // file has to set it before calling BuildScreen.
        service->AddComponent<Localization>()->languagesFile = languagesFile;
        GameObject* tokenObject = world->CreateObject("LvToken", service);
        auto* token = tokenObject->AddComponent<LocalizationToken>();
        token->tokenName = "lvToken";

        GameObject* canvas = world->CreateObject("Canvas");
        ui = canvas->AddComponent<UIManager>();
        popups = canvas->AddComponent<Popups>();
        // The popup is asked for as "ErrorPopup", while the object made for it is called
        // "ErrorPopupContent", so the two can be told apart by name.
        popups->Register("ErrorPopup", NamedTemplate("ErrorPopupContent"));
        ui->lvToken = token;
        ui->localization = service->GetComponent<Localization>();
        // The two marks differ in name only, which is what CountUnderLevel compares when a mark is
        // a direct child of the level.
        ui->correctPrefab = NamedTemplate("CorrectMark");
        ui->wrongPrefab = NamedTemplate("WrongMark");

        // Besides the home view only the top and bottom bars start visible; the play, tips,
        // success, settings, level select and sign-in views start hidden.
        ui->homeView = MakeView(canvas, "HomeView", true);
        ui->playButton = MakeButton(&ui->homeView->gameObject(), "PlayButton");
        ui->signInButton = MakeButton(&ui->homeView->gameObject(), "SignInButton");
        ui->levelSelectButton = MakeButton(&ui->homeView->gameObject(), "LevelSelectButton");
        ui->home_CoinText = MakeText(&ui->homeView->gameObject(), "HomeCoins");

        ui->playView = MakeView(canvas, "PlayView", false);
        GameObject* play = &ui->playView->gameObject();
        ui->areaLvObject = world->CreateObject("AreaLv", play);
        ui->levelTransform = world->CreateObject("Level", play);
        ui->titleObject = world->CreateObject("TitleBar", play);
        ui->titleText = MakeText(ui->titleObject.get(), "TitleText", true);
        ui->titleText->gameObject().AddComponent<TextAnimationPlayer>();  // types the title
        // This field takes the LocalizedText and not the Text that MakeText returns, so the
        // localized flag must stay true for GetComponent to find one.
        ui->game_LvText = MakeText(play, "LvText", true)->GetComponent<LocalizedText>();
        ui->errorPopup = world->CreateObject("Hint", play)->AddComponent<TooltipTrigger>();

        ui->layoutTopContainer = MakeView(canvas, "TopBar", true);
        ui->homeButton = MakeButton(&ui->layoutTopContainer->gameObject(), "HomeButton");
        ui->settingsButton = MakeButton(&ui->layoutTopContainer->gameObject(), "SettingsButton");
        ui->game_CoinText = MakeText(&ui->layoutTopContainer->gameObject(), "GameCoins");
        // The animation sits on the coin text of the top bar, not on the one inside the home view.
        ui->home_CoinAnimator = ui->game_CoinText->gameObject().AddComponent<UiAnimation>();
        ui->layoutBottomContainer = MakeView(canvas, "BottomBar", true);
        ui->skipButton = MakeButton(&ui->layoutBottomContainer->gameObject(), "SkipButton");
        ui->skipButtonText = MakeText(&ui->skipButton->gameObject(), "SkipPrice");
        ui->tooltipButton = MakeButton(&ui->layoutBottomContainer->gameObject(), "TooltipButton");

        ui->tipsContainer = MakeView(play, "Tips", false);
        GameObject* tips = &ui->tipsContainer->gameObject();
        ui->tipButton1 = MakeTipButton(tips, "TipButton1");
        ui->tipButton2 = MakeTipButton(tips, "TipButton2");
        // Goes under the first tip button only, next to the "Price" child that both tip buttons
        // have.
        ui->tipButtonText = MakeText(&ui->tipButton1->gameObject(), "TipPrice");
        ui->tipText1 = MakeText(tips, "TipText1", true);
        ui->tipText2 = MakeText(tips, "TipText2", true);
        ui->tipDefault1 = world->CreateObject("TipDefault1", tips);
        ui->tipDefault2 = world->CreateObject("TipDefault2", tips);

        ui->successView = MakeView(canvas, "SuccessView", false);
        ui->nextButton = MakeButton(&ui->successView->gameObject(), "NextButton");
        ui->summaryText = MakeText(&ui->successView->gameObject(), "Summary", true);
        ui->settingView = MakeView(canvas, "SettingsView", false);
        ui->musicToggle = MakeToggle(&ui->settingView->gameObject(), "Music");
        ui->musicEffectToggle = MakeToggle(&ui->settingView->gameObject(), "Effects");
        ui->vibrationToggle = MakeToggle(&ui->settingView->gameObject(), "Vibration");
        ui->levelView = MakeView(canvas, "LevelSelectView", false);
        ui->leftButton = MakeButton(&ui->levelView->gameObject(), "Left");
        ui->rightButton = MakeButton(&ui->levelView->gameObject(), "Right");
        ui->signInView = MakeView(canvas, "SignInView", false);
        ui->checkIn_CoinText = MakeText(&ui->signInView->gameObject(), "SignInCoins");

        // The flow object comes last, so its hooks run after those of the managers, the
        // localization service and the canvas that GameManager's screen is made of.
        GameObject* flow = world->CreateObject("Flow");
        flow->AddComponent<SettingsManager>();
        game = flow->AddComponent<GameManager>();
        levels = managers->GetComponent<LevelManager>();
        // Takes the four root objects in the order they were made; a new root object has to be
        // added to this list too.
        world->CompleteBuild({managers, service, canvas, flow});
    }

    // The template captures the fixture itself to reach the journal, so no copy may be made from
    // it once the fixture is gone.
    platform::TemplateRef LevelTemplate(int number) {
        return std::make_shared<CodeTemplate>(
            "Level" + std::to_string(number),
            [this, number](platform::World& w, platform::GameObject* parent) {
                platform::GameObject* root =
                    w.CreateObject("Level" + std::to_string(number), parent);
                auto* level = root->AddComponent<JournalLevel>();
                // Set after AddComponent but before the function returns; the level's "awake"
                // entry depends on the hook running later than these two lines.
                level->number = number;
                level->journal = &journal;
                return std::vector<platform::GameObject*>{root};
            });
    }

    // The level on screen as a journal level, or nullptr.
    JournalLevel* Current() const {
        // Before BuildScreen the levels reference is empty, and the answer is nullptr just as when
        // no level is shown.
        platform::GameObject* level = levels ? levels->CurrentLevel() : nullptr;
        return level ? level->GetComponent<JournalLevel>() : nullptr;
    }
    // Registered levels start at 1, so 0 can only mean that no journal level is on screen.
    int CurrentNumber() const { return Current() ? Current()->number : 0; }

    // Objects named `name` under the level on screen.
    int CountUnderLevel(const std::string& name) const {
        int count = 0;
        // Needs BuildScreen to have run, since levels is used unchecked here. Only direct children
        // are looked at, so a match deeper down does not count; with no level on screen the result
        // is 0.
        if (platform::GameObject* level = levels->CurrentLevel())
            for (std::size_t i = 0; i < level->ChildCount(); ++i)
                if (level->Child(i)->name() == name) ++count;
        return count;
    }

    int OneShots(const std::string& clip) const {
        int count = 0;
        // Other kinds of audio call, such as looping music, are left out. Two one-shots of
        // "Sounds/click" make OneShots("click") return 2.
        for (const auto& call : audio.Calls(platform::AudioCall::Kind::OneShot))
            if (call.clip == "Sounds/" + clip) ++count;
        return count;
    }
    // The whole text has to be equal; a line that merely contains it is not counted.
    int LogCount(const std::string& text) const {
        int count = 0;
        for (const std::string& line : log.Texts())
            if (line == text) ++count;
        return count;
    }
    // Reads the object's own flag and does not ask about its parents, so an object under a hidden
    // parent can still give true. An empty reference gives false.
    bool ActiveSelf(const platform::Ref<platform::GameObject>& object) const {
        return object && object->activeSelf();
    }
    // The same question for the object that carries a component, again false for an empty
    // reference.
    template <class T>
    bool NodeActive(const platform::Ref<T>& component) const {
        return component && component->gameObject().activeSelf();
    }

    // The localization service's languages file, read when the screen is built.
    std::string languagesFile = "Localization/languages.json";
    // C++ destroys these members before the base class and the world it holds, which is why the
    // destructor resets the world by hand first.
    platform::HeadlessAudioDevice audio;
    platform::HeadlessHapticsDevice haptics;
    // Every level copy keeps a pointer to this vector. A test may clear it between steps, but it
    // must stay in place while levels live.
    std::vector<std::string> journal;
    // This and the three references below are empty until BuildScreen fills them.
    platform::Ref<UIManager> ui;
    platform::Ref<GameManager> game;
    platform::Ref<LevelManager> levels;
    platform::Ref<platform::Popups> popups;

  private:
    platform::View* MakeView(platform::GameObject* parent, const std::string& name, bool visible) {
        auto* view = world->CreateObject(name, parent)->AddComponent<platform::View>();
        // Has to be set before the build is completed, as it describes the state the view starts
        // in.
        view->visibleAtStart = visible;
        return view;
    }
    platform::Button* MakeButton(platform::GameObject* parent, const std::string& name) {
        return world->CreateObject(name, parent)->AddComponent<platform::Button>();
    }
    platform::Button* MakeTipButton(platform::GameObject* parent, const std::string& name) {
        platform::Button* button = MakeButton(parent, name);
        // Bare objects without components; only their names and active flags tell a test anything.
        for (const char* child : {"Background", "Price", "VideoIcon", "Unlocked"})
            world->CreateObject(child, &button->gameObject());
        return button;
    }
    platform::Toggle* MakeToggle(platform::GameObject* parent, const std::string& name) {
        return world->CreateObject(name, parent)->AddComponent<platform::Toggle>();
    }
    platform::Text* MakeText(platform::GameObject* parent, const std::string& name,
                             bool localized = false) {
        platform::GameObject* object = world->CreateObject(name, parent);
        auto* text = object->AddComponent<platform::Text>();
        // Both components share one object, so a caller holding the Text can reach the
        // LocalizedText through GetComponent.
        if (localized) object->AddComponent<platform::LocalizedText>();
        return text;
    }
};
