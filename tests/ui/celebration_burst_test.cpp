/*
 * Checks the pieces a burst throws from a correct mark by stepping a headless world and reading
 * the pieces back from the scene. The fixture puts the burst on a mark, and the pieces are looked
 * up as the mark's siblings under the level, so each test runs a frame before it gathers them.
 * Waits and the distance reached are scaled by the burst's own fields.
 */
#include "ui/celebration_burst.hpp"

#include <cmath>
#include <string>
#include <vector>

#include "platform/engine/game_object.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/ui_factory.hpp"
#include "platform/ui/ui_input.hpp"
#include "tests/support/world_fixture.hpp"

namespace {

// A correct mark with its burst at (540, 900) in a level.
class CelebrationBurstTest : public WorldFixture {
  protected:
    CelebrationBurstTest() {
        level = &platform::ui::CreateRect(*world, nullptr, "Level", {1080, 1920})->gameObject();
        mark = &platform::ui::CreateImage(*world, level, "CorrectMark", "emoji:✅", {380, 380})
                    ->gameObject();
        mark->SetPosition({540, 900, 0});
        burst = mark->AddComponent<CelebrationBurst>();
    }
    // Searching back from position 0 can match only at the start, so this tests the name's prefix.
    // Destroyed objects still listed are left out; gather the list again after running frames.
    std::vector<platform::GameObject*> Pieces() const {
        std::vector<platform::GameObject*> found;
        for (std::size_t i = 0; i < level->ChildCount(); ++i)
            if (level->Child(i)->name().rfind("CelebrationPiece", 0) == 0 &&
                !level->Child(i)->IsDestroyed())
                found.push_back(level->Child(i));
        return found;
    }
    // The mark's centre is repeated from the constructor and must change with it; a piece at (570,
    // 940) is 50 away.
    static float From(const platform::GameObject* piece) {
        const platform::Vec3 at = piece->position();
        return std::hypot(at.x - 540, at.y - 900);
    }

    platform::GameObject* level = nullptr;
    platform::GameObject* mark = nullptr;
    CelebrationBurst* burst = nullptr;
};

TEST_F(CelebrationBurstTest, PiecesLeapOutOfTheMarkAllRoundThenFadeAndGo) {
    Step();
    std::vector<platform::GameObject*> pieces = Pieces();
    ASSERT_EQ(static_cast<int>(pieces.size()), burst->count);
    EXPECT_EQ(burst->PiecesInTheAir(), burst->count);
    for (const platform::GameObject* piece : pieces) EXPECT_LT(From(piece), 60);

    // The three waits end near 0.5, 0.8 and 1.1 of the burst's seconds: opaque, fading, gone.
    RunFor(burst->seconds * 0.5);
    int left = 0, right = 0, up = 0, down = 0;
    for (const platform::GameObject* piece : Pieces()) {
        EXPECT_GT(From(piece), burst->distance * 0.4f) << piece->name();
        const platform::Vec3 at = piece->position();
        // Each true comparison adds 1, so a piece at (600, 960) counts as both right and up.
        left += at.x < 540 - 50;
        right += at.x > 540 + 50;
        up += at.y > 900 + 50;
        down += at.y < 900 - 50;
        EXPECT_EQ(piece->GetComponent<platform::Image>()->color.a, 1.0f);
    }
    EXPECT_TRUE(left > 0 && right > 0 && up > 0 && down > 0) << "all round the mark";

    RunFor(burst->seconds * 0.3);
    for (const platform::GameObject* piece : Pieces())
        EXPECT_LT(piece->GetComponent<platform::Image>()->color.a, 1.0f) << "fading";

    RunFor(burst->seconds * 0.3);
    Step();
    EXPECT_TRUE(Pieces().empty());
    EXPECT_EQ(burst->PiecesInTheAir(), 0);
}

TEST_F(CelebrationBurstTest, ThePiecesTakeNoFingerAndGoWithTheMark) {
    platform::Image* under = platform::ui::CreatePanel(*world, level, "Answer", {1080, 1920});
    under->gameObject().SetPosition({540, 900, 0});
    Step();
    RunFor(0.1);
    const platform::Vec3 at = Pieces().front()->position();
    EXPECT_EQ(platform::UiInput::Of(*world).RaycastWorld({at.x, at.y}), under);

    // The pieces are not children of the mark, so destroying it does not take them along through
    // the hierarchy.
    world->Destroy(mark);
    Step();
    EXPECT_TRUE(Pieces().empty());
}

TEST_F(CelebrationBurstTest, ThrowsStarsAndConfettiButNoCoinsSinceASolvePaysNone) {
    Step();
    std::vector<platform::GameObject*> pieces = Pieces();
    // Without pieces the loop below would pass having checked nothing.
    ASSERT_FALSE(pieces.empty());
    for (const platform::GameObject* piece : pieces) {
        const std::string& sprite = piece->GetComponent<platform::Image>()->sprite;
        SCOPED_TRACE(sprite);
        EXPECT_FALSE(sprite.empty());
        for (const char* coin : {"🪙", "💰", "💵", "coin"})
            EXPECT_EQ(sprite.find(coin), std::string::npos);
    }
}

}  // namespace
