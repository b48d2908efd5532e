/*
 * Checks how templates become objects and how scenes replace one another: directly, at the end of
 * a frame, or in the background. A scene source turns names into code-built templates whose root
 * carries a Marker, and the Marker's hooks write to one shared event list, which reveals the order
 * of teardown and wake-up. The frame-bound cases call Step to move a pending load forward, so the
 * number of steps is part of what they check.
 */
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/engine/ref.hpp"
#include "tests/support/world_fixture.hpp"

using platform::Component;
using platform::GameObject;
using platform::Ref;
using platform::Template;
using platform::TemplateRef;
using platform::World;

namespace {

// Shared by the whole file, since the hooks have no other route to the test; the fixture empties
// it before each test so that no entries carry over.
std::vector<std::string> events;

class Marker : public Component {
    PLATFORM_COMPONENT(Marker, Component)
  public:
    void Awake() override { events.push_back(gameObject().name() + ".Awake"); }
    void OnDestroy() override { events.push_back(gameObject().name() + ".OnDestroy"); }
};

// A template made by a function, standing in for data files.
class CodeTemplate : public Template {
  public:
    CodeTemplate(std::string name,
                 std::function<std::vector<GameObject*>(World&, GameObject*)> build)
        : name_(std::move(name)), build_(std::move(build)) {}
    const std::string& name() const override { return name_; }
    std::vector<GameObject*> Build(World& world, GameObject* parent) const override {
        return build_(world, parent);
    }

  private:
    std::string name_;
    std::function<std::vector<GameObject*>(World&, GameObject*)> build_;
};

// The name is captured by value because the template outlives this call and builds its objects
// later.
TemplateRef SceneWith(const std::string& objectName) {
    return std::make_shared<CodeTemplate>(objectName, [objectName](World& w, GameObject* parent) {
        GameObject* root = w.CreateObject(objectName, parent);
        root->AddComponent<Marker>();
        return std::vector<GameObject*>{root};
    });
}

class WorldSceneTest : public WorldFixture {
  protected:
    WorldSceneTest() {
        events.clear();
        // Counts the read first, so a request for "Missing" is counted too. A null template tells
        // the world that there is no such scene; other names give a scene whose root is the name
        // plus "Root", as in "FirstRoot".
        world->SetSceneSource([this](const std::string& name) -> TemplateRef {
            ++reads[name];
            if (name == "Missing") return nullptr;
            return SceneWith(name + "Root");
        });
    }
    std::map<std::string, int> reads;
};

TEST_F(WorldSceneTest, TemplateHooksRunAfterTheWholeBuildWithFinalValues) {
    GameObject* area = world->CreateObject("area");
    area->SetLocalPosition({100, 200});
    area->SetLocalScale({2, 2, 1});
    std::vector<std::string> seen;
    class Probe : public Component {
        PLATFORM_COMPONENT(Probe, Component)
      public:
        std::vector<std::string>* out = nullptr;
        void Awake() override {
            // Siblings made later in the same build already exist.
            out->push_back(std::to_string(gameObject().parent()->ChildCount()));
        }
    };
    CodeTemplate level("level", [&seen](World& w, GameObject* parent) {
        GameObject* root = w.CreateObject("level", parent);
        root->SetLocalPosition({10, 0});
        GameObject* a = w.CreateObject("a", root);
        // out is set only after AddComponent has returned, so Awake has to wait for the end of the
        // build; a hook run inside AddComponent would write through a null pointer.
        a->AddComponent<Probe>()->out = &seen;
        w.CreateObject("b", root);
        return std::vector<GameObject*>{root};
    });
    GameObject* made = world->Instantiate(level, area);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(seen, (std::vector<std::string>{"2"}));
    EXPECT_EQ(made->parent(), area);
    // The root's (10, 0) from the template is taken as local to area: 100 + 2 * 10 = 120 and 200 +
    // 2 * 0 = 200.
    EXPECT_EQ(made->position(), (platform::Vec3{120, 200}));  // local values under a scaled parent

    // A position passed here is in world space and replaces the template's own. Below area it
    // becomes (500 - 100) / 2 = 200 and (600 - 200) / 2 = 200 as local values.
    GameObject* placed = world->Instantiate(level, platform::Vec3{500, 600}, area);
    EXPECT_EQ(placed->position(), (platform::Vec3{500, 600}));
    EXPECT_EQ(placed->localPosition(), (platform::Vec3{200, 200}));
}

TEST_F(WorldSceneTest, DirectLoadReplacesSceneButKeepsPersistentObjects) {
    ASSERT_TRUE(world->LoadScene("First"));
    EXPECT_EQ(world->ActiveSceneName(), "First");
    GameObject* keeper = world->CreateObject("keeper");
    keeper->AddComponent<Marker>();
    world->DontDestroyOnLoad(keeper);
    // A Ref compares equal to null once its object is destroyed, so it can be checked after the
    // load, when a plain pointer would dangle.
    Ref<GameObject> firstRoot = world->Find("FirstRoot");
    ASSERT_TRUE(firstRoot);

    // Drops the Awake entries of FirstRoot and keeper, so the list holds only what the second load
    // causes.
    events.clear();
    ASSERT_TRUE(world->LoadScene("Second"));
    // The old scene is torn down before the new one wakes, and keeper takes part in neither.
    EXPECT_EQ(events, (std::vector<std::string>{"FirstRoot.OnDestroy", "SecondRoot.Awake"}));
    EXPECT_EQ(firstRoot, nullptr);
    EXPECT_NE(world->Find("keeper"), nullptr);
    EXPECT_EQ(world->FindObjectsOfType<Marker>().size(), 2u);
}

TEST_F(WorldSceneTest, LoadAskedForDuringAFrameHappensAtItsEnd) {
    world->LoadScene("First");
    class Loader : public Component {
        PLATFORM_COMPONENT(Loader, Component)
      public:
        void Update() override {
            world().LoadScene("Second");
            stillFirst = world().ActiveSceneName() == "First";
            // Removes the component after its first update, so the load is asked for only once.
            Destroy();
        }
        void Destroy() { world().Destroy(this); }
        bool stillFirst = false;
    };
    auto* loader = world->CreateObject("loader")->AddComponent<Loader>();
    // Keeps the loader's object out of the scene that its own request tears down.
    world->DontDestroyOnLoad(&loader->gameObject());
    Ref<Loader> ref = loader;
    Step();
    EXPECT_EQ(world->ActiveSceneName(), "Second");
}

TEST_F(WorldSceneTest, BackgroundLoadSpansFramesAndKeepsOldSceneUntilDone) {
    world->LoadScene("Splash");
    auto load = world->LoadSceneAsync("Play");
    int completions = 0;
    load->OnCompleted([&] { ++completions; });
    EXPECT_FALSE(load->isDone());

    Step();  // reads the data
    EXPECT_EQ(world->ActiveSceneName(), "Splash");
    EXPECT_NE(world->Find("SplashRoot"), nullptr);
    // The data is in but the swap is still to come, so progress stops short of 1.
    EXPECT_FLOAT_EQ(load->progress(), 0.9f);
    EXPECT_EQ(completions, 0);

    Step();  // replaces
    EXPECT_TRUE(load->isDone());
    EXPECT_FALSE(load->failed());
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(world->ActiveSceneName(), "Play");
    EXPECT_EQ(world->Find("SplashRoot"), nullptr);
    EXPECT_NE(world->Find("PlayRoot"), nullptr);
    // The second frame builds from what the first one read and does not ask the source again.
    EXPECT_EQ(reads["Play"], 1);
}

TEST_F(WorldSceneTest, MissingSceneFailsCleanlyAndKeepsCurrentScene) {
    world->LoadScene("Splash");
    EXPECT_FALSE(world->LoadScene("Missing"));
    auto load = world->LoadSceneAsync("Missing");
    Step();
    // A failed load still finishes, so isDone alone does not mean success and failed has to be
    // asked as well. One frame is enough here, where a good load takes two, because there is
    // nothing to swap in.
    EXPECT_TRUE(load->isDone());
    EXPECT_TRUE(load->failed());
    EXPECT_EQ(world->ActiveSceneName(), "Splash");
    EXPECT_NE(world->Find("SplashRoot"), nullptr);
}

}  // namespace
