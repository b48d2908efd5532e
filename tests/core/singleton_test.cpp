#include "core/singleton.hpp"

#include "tests/support/world_fixture.hpp"

using platform::GameObject;
using platform::LogLevel;

namespace {

class GameManager : public Singleton<GameManager> {
    PLATFORM_COMPONENT(GameManager, Singleton<GameManager>)
  public:
    int awakeCount = 0;
    GameManager* seenInAwake = nullptr;
    void Awake() override {
        ++awakeCount;
        // Must return the object still being created; making another one here would run Awake
        // again and raise awakeCount above 1.
        seenInAwake = Instance();  // re-entrant use during creation
    }
};
// Keeps the inherited OnDestroy, so destroying it marks the type as gone.
class SoundManager : public Singleton<SoundManager> {
    PLATFORM_COMPONENT(SoundManager, Singleton<SoundManager>)
};
class NeverAskedManager : public Singleton<NeverAskedManager> {
    PLATFORM_COMPONENT(NeverAskedManager, Singleton<NeverAskedManager>)
};
class UIManager : public Singleton<UIManager> {
    PLATFORM_COMPONENT(UIManager, Singleton<UIManager>)
  public:
    // Replaces the base hook that would mark the type as destroyed, so Instance may create a new
    // manager later.
    void OnDestroy() override {}  // leaves the type usable after destruction
};

using SingletonTest = WorldFixture;

TEST_F(SingletonTest, FindsTheManagerPlacedInTheSceneWithoutCreatingOrLogging) {
    auto* placed = world->CreateObject("Managers")->AddComponent<GameManager>();
    // Counted after the manager is placed, so one extra root made by Instance would show up.
    const std::size_t objectsBefore = world->activeScene().RootCount();
    EXPECT_EQ(GameManager::Instance(), placed);
    EXPECT_EQ(GameManager::Instance(), placed);
    EXPECT_EQ(world->activeScene().RootCount(), objectsBefore);
    EXPECT_EQ(world->persistentScene().RootCount(), 0u);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SingletonTest, CreatesANamedPersistentManagerWhenNoneExists) {
    GameManager* created = GameManager::Instance();
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->awakeCount, 1);
    EXPECT_EQ(created->seenInAwake, created);
    EXPECT_EQ(created->gameObject().name(), "(Singleton) GameManager");
    EXPECT_EQ(created->gameObject().scene(), &world->persistentScene());
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(GameManager::Instance(), created);
}

TEST_F(SingletonTest, TwoInTheSceneLogOnceAndServeTheFirst) {
    auto* first = world->CreateObject("A")->AddComponent<SoundManager>();
    world->CreateObject("B")->AddComponent<SoundManager>();
    EXPECT_EQ(SoundManager::Instance(), first);
    // The second call must serve the remembered manager without searching again, or the error
    // below would be logged twice.
    EXPECT_EQ(SoundManager::Instance(), first);
    EXPECT_EQ(log.Texts(LogLevel::Error),
              std::vector<std::string>{"[Singleton] Something went really wrong  - there should "
                                       "never be more than 1 singleton! Reopenning the scene "
                                       "might fix it."});
}

TEST_F(SingletonTest, ManagerOnAnInactiveObjectIsNotFound) {
    GameObject* hidden = world->CreateObject("Hidden");
    // Switched off before the component is added, so the manager is never active.
    hidden->SetActive(false);
    auto* inactive = hidden->AddComponent<SoundManager>();
    SoundManager* served = SoundManager::Instance();
    EXPECT_NE(served, inactive);
    EXPECT_EQ(served->gameObject().name(), "(Singleton) SoundManager");
}

TEST_F(SingletonTest, DestroyedManagerIsNeverServedAgainButOtherTypesAre) {
    auto* sound = world->CreateObject("Sound")->AddComponent<SoundManager>();
    ASSERT_EQ(SoundManager::Instance(), sound);
    world->Destroy(&sound->gameObject());
    // Each refused call logs its own warning, hence two equal lines below.
    for (int i = 0; i < 2; ++i) EXPECT_EQ(SoundManager::Instance(), nullptr);
    const std::string warning =
        "[Singleton] Instance 'SoundManager' already destroyed on application quit. Won't "
        "create again - returning null.";
    EXPECT_EQ(log.Texts(LogLevel::Warning), (std::vector<std::string>{warning, warning}));
    // Shows that the refused calls did not quietly create a replacement.
    EXPECT_EQ(world->FindObjectOfType<SoundManager>(), nullptr);
    EXPECT_NE(GameManager::Instance(), nullptr);
}

TEST_F(SingletonTest, UIManagerComesBackBareAfterItsDestruction) {
    auto* ui = world->CreateObject("Canvas")->AddComponent<UIManager>();
    ASSERT_EQ(UIManager::Instance(), ui);
    world->Destroy(&ui->gameObject());
    UIManager* again = UIManager::Instance();
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, ui);
    EXPECT_EQ(again->gameObject().name(), "(Singleton) UIManager");
    // No warning means the call took the normal creation path and not the refusal.
    EXPECT_TRUE(log.Texts(LogLevel::Warning).empty());
}

TEST_F(SingletonTest, ResetForgetsAManagerDestroyedBeforeAnyoneAskedForIt) {
    auto* placed = world->CreateObject("Placed")->AddComponent<NeverAskedManager>();
    world->Destroy(&placed->gameObject());
    // The type was never asked for, so its destruction alone must have made it known to the
    // registry; otherwise the reset would miss it and Instance would return null.
    SingletonRegistry::ResetAll();  // what the next test's fixture does
    EXPECT_NE(NeverAskedManager::Instance(), nullptr);
}

}  // namespace
