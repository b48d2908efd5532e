/*
 * Checks what DescribeObjects reports for objects found by name or by the end of their path: the
 * full path, whether they are shown, their screen rectangle and their text. One small component
 * supplies bounds and text, another hides what lies beneath it. No frame is stepped, so the query
 * has to answer from the hierarchy as it stands.
 */
#include "platform/engine/object_query.hpp"

#include "tests/support/world_fixture.hpp"

namespace {

class Panel : public platform::Component {
    PLATFORM_COMPONENT(Panel, platform::Component)
  public:
    platform::Rect bounds;
    std::optional<platform::Rect> WorldBounds() const override { return bounds; }
    std::optional<std::string> ShownText() const override { return "开始"; }
};

// Stands for a view that is hiding: its object is still active.
class Curtain : public platform::Component {
    PLATFORM_COMPONENT(Curtain, platform::Component)
  public:
    bool closed = true;
    bool HidesSubtree() const override { return closed; }
};

using ObjectQueryTest = WorldFixture;

TEST_F(ObjectQueryTest, MatchesByNameOrPathEndAndProjectsBoundsToScreen) {
    platform::ScreenInfo half{540, 960, 160, {0, 0, 540, 960}};
    world->SetScreen(half);
    platform::GameObject* canvas = world->CreateObject("Canvas");
    platform::GameObject* play = world->CreateObject("PlayButton", canvas);
    play->AddComponent<Panel>()->bounds = {100, 200, 300, 100};
    // Shares the name, but is inactive and has no Panel: the query still lists it, as not active
    // and without a rectangle.
    platform::GameObject* hidden = world->CreateObject("PlayButton", world->CreateObject("Other"));
    hidden->SetActive(false);

    const auto byName = platform::DescribeObjects(*world, "PlayButton");
    ASSERT_EQ(byName.size(), 2u);
    EXPECT_EQ(byName[0].path, "Canvas/PlayButton");
    EXPECT_TRUE(byName[0].active);
    ASSERT_TRUE(byName[0].screenRect);
    // This screen shows the world at half size, so {100, 200, 300, 100} becomes {50, 100, 150,
    // 50}.
    EXPECT_EQ(*byName[0].screenRect, (platform::Rect{50, 100, 150, 50}));
    EXPECT_EQ(byName[0].text, "开始");
    EXPECT_FALSE(byName[1].active);
    EXPECT_FALSE(byName[1].screenRect);

    EXPECT_EQ(platform::DescribeObjects(*world, "Canvas/PlayButton").size(), 1u);
    // A path end has to begin at a whole name; nvas is only the tail of Canvas.
    EXPECT_TRUE(platform::DescribeObjects(*world, "nvas/PlayButton").empty());
}

TEST_F(ObjectQueryTest, AnObjectUnderAHidingParentIsNotShownAndAnObjectWithoutBoundsHasNoRect) {
    platform::GameObject* popup = world->CreateObject("ErrorPopup");
    Curtain* curtain = popup->AddComponent<Curtain>();
    world->CreateObject("OKButton", popup)->AddComponent<Panel>()->bounds = {0, 0, 10, 10};
    world->CreateObject("Localization");

    const auto closed = platform::DescribeObjects(*world, "OKButton");
    ASSERT_EQ(closed.size(), 1u);
    // Button and popup are both active objects, so the closed Curtain on the parent alone makes
    // this false.
    EXPECT_FALSE(closed[0].active);
    curtain->closed = false;
    EXPECT_TRUE(platform::DescribeObjects(*world, "OKButton")[0].active);

    const auto plain = platform::DescribeObjects(*world, "Localization");
    ASSERT_EQ(plain.size(), 1u);
    EXPECT_TRUE(plain[0].active);
    EXPECT_FALSE(plain[0].screenRect);
}

}  // namespace
