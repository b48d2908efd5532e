/*
 * Checks what images and texts put into the world's draw list. A test builds graphics under no
 * parent or under another panel, sets their public fields, and runs a frame with Step, which turns
 * those fields into draw commands. It then finds a command by its size and compares it with the
 * settings. The expected places follow from the reference area of 1080 x 1920 units, whose centre
 * is (540, 960). Some tests also change the backend or its screen, the group alpha or the time
 * scale to see how the commands follow.
 */
#include "platform/ui/graphic.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

#include "platform/backend/headless/headless_backend.hpp"
#include "platform/engine/world.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_factory.hpp"
#include "tests/platform/ui/ui_fixture.hpp"

using platform::Color;
using platform::DrawCommand;
using platform::DrawKind;
using platform::Image;
using platform::Text;

namespace {

class GraphicTest : public UiFixture {
  protected:
    // The draw commands of the last frame made by `object`'s graphics, found by their size.
    const DrawCommand* Command(float width, float height) const {
        // The first match in draw order wins, so graphics looked up in one test need sizes of
        // their own. The result points into the world's draw list, so look it up again after a
        // Step.
        for (const DrawCommand& c : world->drawList().commands)
            if (c.width == width && c.height == height) return &c;
        return nullptr;
    }
};

TEST_F(GraphicTest, ImagesDrawShapesOrSpritesInTheirRect) {
    Image* panel = platform::ui::CreatePanel(*world, nullptr, "Panel", {300, 200},
                                             platform::theme::Surface, 40);
    panel->outlineColor = platform::theme::Ink;
    panel->outlineWidth = 6;
    Image* dot = platform::ui::CreatePanel(*world, nullptr, "Dot", {90, 90});
    dot->shape = platform::ImageShape::Ellipse;
    Image* star = platform::ui::CreateImage(*world, nullptr, "Star", "emoji:⭐", {120, 120});
    star->GetComponent<platform::RectTransform>()->SetAnchoredPosition({100, 50});
    Step();

    const DrawCommand* rect = Command(300, 200);
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->kind, DrawKind::Rect);
    EXPECT_EQ(rect->radius, 40);
    EXPECT_EQ(rect->strokeWidth, 6);
    EXPECT_EQ(rect->strokeColor, platform::theme::Ink);
    EXPECT_EQ(rect->transform.e, 540);  // the box is centred on the rect's centre
    EXPECT_EQ(rect->transform.f, 960);
    ASSERT_NE(Command(90, 90), nullptr);
    EXPECT_EQ(Command(90, 90)->kind, DrawKind::Ellipse);
    const DrawCommand* glyph = Command(120, 120);
    ASSERT_NE(glyph, nullptr);
    EXPECT_EQ(glyph->kind, DrawKind::Image);
    EXPECT_EQ(glyph->source, "emoji:⭐");
    // The anchored position counts from the centre of the area: 540 + 100 = 640 and 960 + 50 =
    // 1010.
    EXPECT_EQ(glyph->transform.e, 640);
    EXPECT_EQ(glyph->transform.f, 1010);
}

TEST_F(GraphicTest, PreserveAspectFitsTheSpriteInsideItsRect) {
    // An SVG twice as wide as tall, read through the backend like any asset.
    const auto dir = std::filesystem::temp_directory_path() / "ui_graphic_test_assets";
    std::filesystem::create_directories(dir / "Images");
    std::ofstream(dir / "Images" / "car.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 200 100"><rect/></svg>)";
    // This backend reads from the temporary folder. It is local to the test while the world
    // belongs to the fixture, so the world has to be given the fixture's backend again before the
    // test ends.
    platform::HeadlessBackend files(dir.string());
    world->SetBackend(&files);

    Image* car = platform::ui::CreateImage(*world, nullptr, "Car", "Images/car.svg", {300, 300});
    Image* tall = platform::ui::CreateImage(*world, nullptr, "Tall", "Images/tall.png", {400, 400});
    // The ratio is width over height: 0.5 in a 400 x 400 rect gives 200 x 400. No such file is
    // written to the folder, so the ratio can come from this field alone.
    tall->aspectRatio = 0.5f;  // files other than SVG say it themselves
    Image* stretched =
        platform::ui::CreateImage(*world, nullptr, "Free", "Images/car.svg", {500, 100});
    stretched->preserveAspect = false;
    Step();
    // The viewBox of 200 x 100 has the ratio 2, so a 300 x 300 rect is filled across and the
    // height becomes 300 / 2 = 150.
    EXPECT_NE(Command(300, 150), nullptr) << "wide picture in a square: full width";
    EXPECT_NE(Command(200, 400), nullptr) << "tall picture in a square: full height";
    EXPECT_NE(Command(500, 100), nullptr) << "stretched when not preserving";
    EXPECT_EQ(car->DrawBox().Center(), (platform::Vec2{0, 0})) << "centred on the pivot";

    Image* missing =
        platform::ui::CreateImage(*world, nullptr, "Gone", "Images/none.svg", {100, 100});
    // Two frames, so that a warning given per frame would show up twice. With no file there is no
    // ratio to keep, and the picture takes its whole rect.
    Step(2);
    EXPECT_NE(Command(100, 100), nullptr) << "drawn stretched";
    EXPECT_EQ(log.Texts(platform::LogLevel::Warning).size(), 1u) << "warned once, not per frame";
    (void)missing;
    // Must come before the local backend goes out of scope, or the world would be left with a
    // dangling pointer.
    world->SetBackend(&backend);
    std::filesystem::remove_all(dir);
}

TEST_F(GraphicTest, TextDrawsWithItsSettings) {
    Text* label = platform::ui::CreateText(*world, nullptr, "Title", "谜题 Riddle", {600, 120}, 64);
    label->alignment = platform::TextAlign::Left;
    label->bold = true;
    label->wrap = false;
    Step();
    const DrawCommand* c = Command(600, 120);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->kind, DrawKind::Text);
    // A text command carries its string in the same field that holds the sprite name of an image
    // command, so the kind decides how the source is to be read.
    EXPECT_EQ(c->source, "谜题 Riddle");
    EXPECT_EQ(c->fontSize, 64);
    EXPECT_EQ(c->align, platform::TextAlign::Left);
    EXPECT_TRUE(c->bold);
    EXPECT_FALSE(c->wrap);
    EXPECT_TRUE(c->shrinkToFit) << "fits its box by default";
    EXPECT_EQ(c->color, platform::theme::Ink);
    EXPECT_EQ(c->sizeGroup, 0) << "shrinks alone by default";
    EXPECT_EQ(label->ShownText(), "谜题 Riddle");
    // A size group goes to the renderer as it is, within what a command holds.
    const std::pair<int, int> groups[] = {{3, 3}, {255, 255}, {300, 255}, {-2, 0}};
    // The command's range is 0 to 255: 300 is cut to 255 and -2 is raised to 0, which means no
    // group. A new value reaches the draw list with the next frame, hence the Step in the loop.
    for (const auto& [group, drawn] : groups) {
        label->sizeGroup = group;
        Step();
        EXPECT_EQ(Command(600, 120)->sizeGroup, drawn) << group;
    }
}

TEST_F(GraphicTest, AnImageFillsTheBarAboveOrBelowTheAreaOfATallScreen) {
    // 1080 x 2400 pixels: the area's 1920 units with 240 to spare above and below.
    backend.SetScreen({1080, 2400, 160, {0, 0, 1080, 2400}});
    Step();
    Image* sky = platform::ui::CreatePanel(*world, nullptr, "Sky", {100, 100});
    Image* floor = platform::ui::CreatePanel(*world, nullptr, "Floor", {120, 120});
    sky->fillsBar = platform::ScreenBar::Above;
    floor->fillsBar = platform::ScreenBar::Below;
    Step();
    const DrawCommand* above = nullptr;
    const DrawCommand* below = nullptr;
    // Bar images are not found by their own size, since they take the size of the bar. They are
    // told apart by their centre, which lies outside the area's 0 to 1920: at 2040 above it and at
    // -120 below it.
    for (const DrawCommand& c : world->drawList().commands) {
        if (c.overBars && c.transform.f > 1920) above = &c;
        if (c.overBars && c.transform.f < 0) below = &c;
    }
    ASSERT_NE(above, nullptr);
    ASSERT_NE(below, nullptr);
    EXPECT_FLOAT_EQ(above->height, 240);
    EXPECT_FLOAT_EQ(above->transform.f, 1920 + 120);
    EXPECT_FLOAT_EQ(below->height, 240);
    EXPECT_FLOAT_EQ(below->transform.f, -120);
    EXPECT_FLOAT_EQ(below->width, 1080);
    EXPECT_FLOAT_EQ(below->transform.e, 540) << "under the area";
    EXPECT_EQ(Command(100, 100), nullptr) << "not its own rectangle";

    // A screen of the area's shape has no bar: nothing is drawn.
    backend.SetScreen({1080, 1920, 160, {0, 0, 1080, 1920}});
    Step();
    for (const DrawCommand& c : world->drawList().commands) EXPECT_FALSE(c.overBars);
}

TEST_F(GraphicTest, GroupAlphaMultipliesDownTheTree) {
    Image* outer = platform::ui::CreatePanel(*world, nullptr, "Outer", {800, 800});
    Image* inner = platform::ui::CreatePanel(*world, &outer->gameObject(), "Inner", {400, 400},
                                             Color{1, 0, 0, 0.8f});
    outer->gameObject().AddComponent<platform::CanvasGroup>()->alpha = 0.5f;
    inner->gameObject().AddComponent<platform::CanvasGroup>()->alpha = 0.5f;
    Step();
    EXPECT_FLOAT_EQ(Command(800, 800)->color.a, 0.5f);
    // Both groups count for the inner panel: 0.8 x 0.5 x 0.5 = 0.2. The outer panel is under its
    // own group alone and gets 1 x 0.5.
    EXPECT_FLOAT_EQ(Command(400, 400)->color.a, 0.8f * 0.25f);
    // A zero anywhere up the tree makes the product zero, so the inner panel vanishes although its
    // own group is still at 0.5.
    outer->GetComponent<platform::CanvasGroup>()->alpha = 0;
    Step();
    EXPECT_EQ(Command(400, 400), nullptr) << "nothing fully transparent is drawn";
}

TEST_F(GraphicTest, TextColourTweensInRealTime) {
    Text* price = platform::ui::CreateText(*world, nullptr, "Price", "50", {200, 100});
    price->SetColor({1, 1, 1, 1});
    world->SetTimeScale(0);  // paused: the tween still runs
    price->TweenColor({1, 0, 0, 1}, 0.2f);
    Step(3);
    // Red and alpha are 1 at both ends of this tween, so green shows its progress. A value
    // strictly between the ends means that it has started and is not yet done.
    EXPECT_LT(price->color.g, 1);
    EXPECT_GT(price->color.g, 0);
    price->TweenColor({1, 1, 1, 1}, 0.2f);  // a new colour tween replaces the old one
    RunFor(0.3);
    EXPECT_EQ(price->color, (Color{1, 1, 1, 1}));
    world->Destroy(&price->gameObject());
    RunFor(0.1);  // nothing left to write to
}

}  // namespace
