#include "platform/text/text_animation_player.hpp"

#include <string>
#include <vector>

#include "platform/engine/game_object.hpp"
#include "platform/ui/text.hpp"
#include "tests/support/world_fixture.hpp"

using platform::TextAnimationPlayer;

namespace {

class TextAnimationPlayerTest : public WorldFixture {
  protected:
    TextAnimationPlayerTest() {
        object = world->CreateObject("Title");
        label = object->AddComponent<platform::Text>();
        player = object->AddComponent<TextAnimationPlayer>();
        player->lettersPerSecond = 10;  // a letter every 0.1 s
        player->onTextShowed.AddListener([this] { shownAt.push_back(label->text); });
    }
    // The objects go before the texts their listener writes to.
    ~TextAnimationPlayerTest() override { world.reset(); }

    // Steps until `seconds` have passed since the text was given. Checks are made halfway
    // between two letters, so the frame step's rounding never decides them.
    void RunTo(double seconds) { RunFor(start + seconds - world->time().unscaledTime); }
    void Show(const std::string& text) {
        start = world->time().unscaledTime;
        player->ShowText(text);
    }

    platform::GameObject* object = nullptr;
    platform::Text* label = nullptr;
    TextAnimationPlayer* player = nullptr;
    std::vector<std::string> shownAt;  // the label's text each time onTextShowed fired
    double start = 0;
};

TEST_F(TextAnimationPlayerTest, TypewriterShowsChineseTextALetterAtATime) {
    Show("你好，世界🍎");
    EXPECT_EQ(label->text, "你") << "the first letter shows at once";
    const std::vector<std::pair<double, std::string>> steps = {
        {0.05, "你"}, {0.15, "你好"}, {0.35, "你好，世"}, {0.45, "你好，世界"}};
    for (const auto& [at, shown] : steps) {
        RunTo(at);
        EXPECT_EQ(label->text, shown) << at;
        EXPECT_TRUE(player->IsTyping());
    }
    EXPECT_TRUE(shownAt.empty());
    RunTo(0.55);
    EXPECT_EQ(label->text, "你好，世界🍎");
    EXPECT_EQ(player->VisibleLetters(), 6u);
    RunTo(1.5);
    EXPECT_EQ(shownAt, std::vector<std::string>{"你好，世界🍎"}) << "fires once, when complete";
}

TEST_F(TextAnimationPlayerTest, WithTheTypewriterOffTheWholeTextShowsAtOnce) {
    player->SetTypewriter(false);
    Show("第3关");
    EXPECT_EQ(label->text, "第3关");
    EXPECT_FALSE(player->IsTyping());
    EXPECT_EQ(shownAt, std::vector<std::string>{"第3关"});
    label->SetText("Level 3");  // someone else's text: also whole, by the end of the frame
    Step();
    EXPECT_EQ(label->text, "Level 3");
    EXPECT_EQ(shownAt.size(), 2u);
}

TEST_F(TextAnimationPlayerTest, SwitchingOffMidwayShowsEverythingAndOnTypesTheNextText) {
    Show("摇一摇手机");
    RunTo(0.25);
    ASSERT_EQ(label->text, "摇一摇");
    player->SetTypewriter(false);
    EXPECT_EQ(label->text, "摇一摇手机");
    EXPECT_EQ(shownAt, std::vector<std::string>{"摇一摇手机"});

    player->SetTypewriter(true);  // a text already shown stays as it is
    Step(10);
    EXPECT_EQ(label->text, "摇一摇手机");
    EXPECT_EQ(shownAt.size(), 1u);

    // The next text, set straight on the label, is typed before the frame is drawn.
    start = world->time().unscaledTime + FrameSeconds;
    label->SetText("Shake it");
    Step();
    EXPECT_EQ(label->text, "S");
    RunTo(0.35);
    EXPECT_EQ(label->text, "Shak");
}

TEST_F(TextAnimationPlayerTest, ANewTextRestartsFromItsFirstLetter) {
    Show("Hello there");
    RunTo(0.45);
    ASSERT_EQ(label->text, "Hello");
    Show("你好");
    EXPECT_EQ(label->text, "你");
    RunTo(0.15);
    EXPECT_EQ(label->text, "你好");
    Show("你好");  // the same text again is typed again
    EXPECT_EQ(label->text, "你");
    RunTo(1);
    EXPECT_EQ(shownAt, (std::vector<std::string>{"你好", "你好"}))
        << "each complete text fires; the one cut short never does";
}

TEST_F(TextAnimationPlayerTest, OnlyAnActivePlayerTypes) {
    object->SetActive(false);
    player->ShowText("等一下");
    EXPECT_EQ(label->text, "等一下") << "nothing types while inactive";
    start = world->time().unscaledTime;
    object->SetActive(true);
    EXPECT_EQ(label->text, "等") << "typed from the start once shown";
    RunTo(0.15);
    EXPECT_EQ(label->text, "等一");
    player->SetEnabled(false);
    EXPECT_EQ(label->text, "等一下") << "a disabled player leaves the whole text";
    EXPECT_TRUE(shownAt.empty()) << "cut short, not typed to the end";
    label->SetText("plain");
    Step();
    EXPECT_EQ(label->text, "plain");
}

}  // namespace

namespace {

// Hands the player a text from its own OnEnable, as a localized text does when it stands
// before the player on the object.
class EarlyWriter : public platform::Component {
    PLATFORM_COMPONENT(EarlyWriter, platform::Component)
  public:
    void OnEnable() override { GetComponent<TextAnimationPlayer>()->ShowText("早安"); }
};

using TextAnimationPlayerOrderTest = WorldFixture;

TEST_F(TextAnimationPlayerOrderTest, TextHandedOverBeforeThePlayerWakesIsNotLost) {
    platform::GameObject* object = world->CreateObject("Title");
    object->SetActive(false);
    auto* label = object->AddComponent<platform::Text>();
    object->AddComponent<EarlyWriter>();
    auto* player = object->AddComponent<TextAnimationPlayer>();
    player->SetTypewriter(false);
    object->SetActive(true);
    Step();
    EXPECT_EQ(label->text, "早安");
    EXPECT_EQ(player->FullText(), "早安");
}

}  // namespace
