// Benchmarks of the engine's hot paths. Figures only: nothing here is a test.
#include <benchmark/benchmark.h>

#include "core/singleton.hpp"
#include "core/singleton_registry.hpp"
#include "platform/data/platform_components.hpp"
#include "platform/data/template_cache.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/world.hpp"
#include "platform/tween/tween_runner.hpp"

namespace {

class BenchManager : public Singleton<BenchManager> {
    PLATFORM_COMPONENT(BenchManager, Singleton<BenchManager>)
};

class Spinner : public platform::Component {
    PLATFORM_COMPONENT(Spinner, platform::Component)
  public:
    float angle = 0;
    void Update() override {
        angle += world().time().deltaTime * 90.0f;
        gameObject().SetLocalRotation(angle);
    }
};

// The common path of Instance: the manager is known, so no scene search.
void SingletonInstance(benchmark::State& state) {
    SingletonRegistry::ResetAll();
    platform::World world;
    world.CreateObject("Managers")->AddComponent<BenchManager>();
    BenchManager::Instance();
    for (auto _ : state) benchmark::DoNotOptimize(BenchManager::Instance());
    SingletonRegistry::ResetAll();
}
BENCHMARK(SingletonInstance);

// One frame of a scene with 500 active objects (each with an updating component) and 100
// running tweens.
void FrameWith500ObjectsAnd100Tweens(benchmark::State& state) {
    platform::World world;
    platform::GameObject* root = world.CreateObject("root");
    std::vector<platform::GameObject*> objects;
    for (int i = 0; i < 500; ++i) {
        platform::GameObject* object = world.CreateObject("o" + std::to_string(i), root);
        object->AddComponent<Spinner>();
        objects.push_back(object);
    }
    auto& tweens = world.Get<platform::TweenRunner>();
    for (int i = 0; i < 100; ++i) {
        platform::GameObject* object = objects[static_cast<std::size_t>(i)];
        tweens
            .To(
                object, [object] { return object->localScale(); },
                [object](platform::Vec3 s) { object->SetLocalScale(s); }, platform::Vec3{2, 2, 1},
                1.0f)
            .SetLoops(-1, platform::LoopType::Yoyo);
    }
    world.Step(1.0 / 60);
    for (auto _ : state) world.Step(1.0 / 60);
    state.counters["tweens"] = tweens.ActiveCount();
}
BENCHMARK(FrameWith500ObjectsAnd100Tweens)->Unit(benchmark::kMicrosecond);

// A level-sized template: 50 objects, each a UI rectangle with a picture or a label, made
// under a parent and destroyed again.
std::string FiftyObjectTemplate() {
    std::string children;
    for (int i = 0; i < 49; ++i) {
        if (!children.empty()) children += ",";
        const bool label = i % 2 == 0;
        children += R"({"name": "Item)" + std::to_string(i) + R"(", "position": [)" +
                    std::to_string(20 * i) +
                    R"(, 40], "components": [{"type": "RectTransform"}, )" +
                    (label ? std::string(R"({"type": "Text", "fields": {"text": "第一关"}})")
                           : std::string(R"({"type": "Image", "fields": {"sprite": "emoji:🍎"}})")) +
                    "]}";
    }
    return R"({"objects": [{"name": "Level", "components": [{"type": "RectTransform"}], "children": [)" +
           children + "]}]}";
}

void CreateAndDestroyTemplateOf50Objects(benchmark::State& state) {
    platform::RegisterPlatformComponents();
    const std::string text = FiftyObjectTemplate();
    platform::TemplateCache cache(
        [&text](std::string_view) { return std::optional<std::string>(text); });
    platform::TemplateRef level = cache.Load("Prefabs/Bench.json");
    if (!level) {
        state.SkipWithError("the template did not load");
        return;
    }
    platform::World world;
    platform::GameObject* area = world.CreateObject("LevelArea");
    for (auto _ : state) {
        platform::GameObject* made = world.Instantiate(*level, area);
        world.Destroy(made);
        world.Step(0);  // releases the destroyed objects, as the end of a frame does
    }
}
BENCHMARK(CreateAndDestroyTemplateOf50Objects)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
