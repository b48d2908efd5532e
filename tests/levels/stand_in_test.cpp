#include "levels/stand_in.hpp"

#include "tests/support/world_fixture.hpp"

namespace {

using StandInTest = WorldFixture;

TEST_F(StandInTest, HoldsThePlaceUntilAnyRealOneShowsAndThenStaysAway) {
    for (const int shown : {0, 1}) {
        SCOPED_TRACE(shown);
        platform::GameObject* root = world->CreateObject("Level");
        platform::GameObject* reals[] = {world->CreateObject("TitleCN", root),
                                         world->CreateObject("TitleEN", root)};
        for (platform::GameObject* real : reals) real->SetActive(false);
        platform::GameObject* place = world->CreateObject("StandIn", root);
        auto* standIn = place->AddComponent<StandIn>();
        for (platform::GameObject* real : reals) standIn->realOnes.emplace_back(real);
        Step();
        Step();
        EXPECT_TRUE(place->activeSelf());

        reals[shown]->SetActive(true);
        Step();
        EXPECT_FALSE(place->activeSelf());
        // Hidden again, the real one does not bring the stand-in back.
        reals[shown]->SetActive(false);
        Step();
        EXPECT_FALSE(place->activeSelf());
        world->Destroy(root);
        Step();
    }
}

// The list holds one reference to an object destroyed after it was added and one that was null
// from the start. Neither may count as shown or break the check.
TEST_F(StandInTest, ARealOneDestroyedOrMissingCountsAsNotShown) {
    platform::GameObject* place = world->CreateObject("StandIn");
    auto* standIn = place->AddComponent<StandIn>();
    platform::GameObject* real = world->CreateObject("Title");
    real->SetActive(false);
    standIn->realOnes.emplace_back(real);
    standIn->realOnes.emplace_back(nullptr);
    world->Destroy(real);
    Step();
    Step();
    EXPECT_TRUE(place->activeSelf());
}

}  // namespace
