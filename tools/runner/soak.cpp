/*
 * Plays the game with random input on the headless backend while watching the stored progress, the
 * log and the heap. RunSoak installs its own devices, fills the template cache, then runs ten
 * parts, each with a new World on the same MemoryPreferenceStore. In a frame the player's input
 * goes in first, the world steps, and SoakChecks then reads the store and the error total gathered
 * by SoakLog. Failed loads, bad values and heap growth all become faults in SoakChecks, whose
 * count decides the return value. The devices in place before the run are put back at the end.
 */
#include "tools/runner/soak.hpp"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "core/component_registration.hpp"
#include "core/data.hpp"
#include "core/level_prefab_register.hpp"
#include "core/singleton_registry.hpp"
#include "platform/backend/headless/headless_audio_device.hpp"
#include "platform/backend/headless/headless_backend.hpp"
#include "platform/backend/headless/headless_haptics_device.hpp"
#include "platform/data/template_cache.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/world.hpp"
#include "platform/prefs/memory_preference_store.hpp"
#include "platform/prefs/preference_store.hpp"
#include "platform/sdk/account/demo_account.hpp"
#include "platform/sdk/analytics/analytics_sdk.hpp"
#include "tools/runner/heap_usage.hpp"
#include "tools/runner/random_player.hpp"

namespace {

// Part p opens Scenes[p % 3], so parts 0, 3, 6 and 9 open the splash scene. The heap figures
// compare like with like only while Parts - 1 is a multiple of the number of scenes; keep that
// when changing either.
constexpr std::string_view Scenes[] = {Data::scene_splash, Data::scene_play, "Demo"};
constexpr int Parts = 10;
// Faults beyond this number are still counted and still fail the run; they are just not printed.
constexpr long MostFaultsShown = 20;

// Error lines the game writes by design when a player does something ordinary: the banner's
// dislike dialog reports every answer on the error level.
constexpr std::string_view ExpectedErrors[] = {"VexaM_Kiln express banner dislike "};

// Prints warnings and errors with the frame they came in; keeps nothing, so that a long run
// does not grow the heap by its own log.
class SoakLog : public platform::LogSink {
  public:
    void Write(platform::LogLevel level, std::string_view text) override {
        if (level == platform::LogLevel::Info) return;
        const char* kind = "warning";
        if (level == platform::LogLevel::Error) {
            kind = "error (by design)";
            // Only the start of the line has to match. An expected error is printed but leaves
            // `errors` alone, so it never turns into a fault.
            if (std::none_of(std::begin(ExpectedErrors), std::end(ExpectedErrors),
                             [text](std::string_view start) { return text.starts_with(start); })) {
                kind = "error";
                ++errors;
            }
        }
        // A string_view need not end in a null character, hence the explicit length.
        std::printf("frame %ld %s: %.*s\n", frame, kind, static_cast<int>(text.size()),
                    text.data());
    }
    // Set by RunSoak before each played frame. Lines logged during the warm-up carry 0, and those
    // from the start of a later part carry the last frame of the part before.
    long frame = 0;
    long errors = 0;
};

// The checks made after every frame; the first few faults are printed.
class SoakChecks {
  public:
    // `errorsSoFar` is a running total, not this frame's count: a rise from 2 to 5 is one fault.
    // Errors logged during the warm-up show up as a fault at the first checked frame. A bad stored
    // value is a new fault in every frame it lasts.
    void After(long frame, long errorsSoFar) {
        platform::PreferenceStore& store = platform::Preferences();
        const int coins = store.GetInt("Coins", 0);
        if (coins < 0) Fault(frame, "stored coins are " + std::to_string(coins));
        const int level = store.GetInt("LevelIndex", 1);
        const LevelPrefabRegister* levels = LevelPrefabRegister::Existing();
        // With no register, or an empty one, count is 0 and only the lower bound of the level is
        // checked.
        const int count = levels ? static_cast<int>(levels->levelPrefabs.size()) : 0;
        if (level < 1 || (count > 0 && level > count))
            Fault(frame, "stored level " + std::to_string(level) + " is outside 1 to " +
                             std::to_string(count));
        if (errorsSoFar > errorsSeen_) Fault(frame, "an error line was logged");
        errorsSeen_ = errorsSoFar;
    }
    void Fault(long frame, const std::string& what) {
        if (++faults_ <= MostFaultsShown)
            std::printf("FAULT at frame %ld: %s\n", frame, what.c_str());
    }
    long faults() const { return faults_; }

  private:
    long errorsSeen_ = 0;
    long faults_ = 0;
};

}  // namespace

int RunSoak(const SoakOptions& options) {
    // Fewer frames than Parts would leave some part without any. The negated comparison also
    // refuses a NaN step, which `<= 0` would let through.
    if (options.frames < Parts || !(options.secondsPerFrame > 0)) {
        std::fprintf(stderr, "soak: needs at least %d frames\n", Parts);
        return 2;
    }
    std::printf("soak: seed %llu, %ld frames (replay with --soak --seed %llu --frames %ld)\n",
                static_cast<unsigned long long>(options.seed), options.frames,
                static_cast<unsigned long long>(options.seed), options.frames);
    SoakLog log;
    platform::MemoryPreferenceStore progress;  // a fresh install, kept across the restarts
    platform::HeadlessBackend backend(options.assets);
    backend.SetScreen({1080, 2340, 440, {0, 60, 1080, 2220}});  // a phone with a notch
    platform::HeadlessAudioDevice audio;
    for (const char* name :
         {"click", "correct", "success", "anim", "error", "wrong1", "wrong2", "bgm1", "bgm2"})
        audio.AddClip(std::string(Data::path_sound) + name, 2.0f);
    platform::HeadlessHapticsDevice haptics;
    backend.SetDevices({&log, &progress, &audio, &haptics});
    // The installed devices are locals of this function, so the previous set is kept and must be
    // back in place before returning.
    const platform::BackendDevices previous = platform::InstallDevices(backend.Devices());
    RegisterAllComponents();
    // One cache serves every start, so a template loaded in the warm-up does not count as heap
    // growth later.
    auto templates = std::make_shared<platform::TemplateCache>(
        [&backend](std::string_view path) { return backend.ReadText(path); });

    RandomPlayer player(options.seed);
    SoakChecks checks;
    long frame = 0;
    // One start of the game on the stored progress, opening `scene`.
    const auto start = [&](std::string_view scene) {
        // This state lives outside the World and would carry over into the next start, so it is
        // reset before the new world is built. The preference store is left alone on purpose:
        // progress runs through all the parts.
        SingletonRegistry::ResetAll();
        platform::AnalyticsSdk::Reset();
        platform::ResetDemoAccount();
        auto world = std::make_unique<platform::World>(&backend);
        world->SetSceneSource(templates->MakeSceneSource());
        // Each part gets its own random sequence that still follows from the seed: with seed 1, a
        // part starting at frame 600 uses 601.
        world->random().Seed(options.seed + static_cast<std::uint64_t>(frame));
        // A scene that fails to load is recorded as a fault, and the run goes on with the world as
        // it is.
        if (!world->LoadScene(std::string(scene)))
            checks.Fault(frame, "cannot load " + std::string(scene));
        return world;
    };

    // Every template loaded and every scene visited first, so that the heap is compared with
    // the template cache full.
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(options.assets + "/Prefabs")) {
        if (entry.path().extension() == ".json")
            templates->Load(std::filesystem::relative(entry.path(), options.assets).string());
    }
    for (std::string_view scene : Scenes) {
        auto world = start(scene);
        for (int i = 0; i < 30; ++i) world->Step(options.secondsPerFrame);
    }

    std::size_t heapAtStart = 0, heapAtEnd = 0;
    for (int part = 0; part < Parts; ++part) {
        // The difference of two rounded-down products, so the parts add up to exactly
        // options.frames. With 6005 frames, part 0 gets 600 and part 1 gets 1201 - 600 = 601.
        const long partFrames = options.frames * (part + 1) / Parts - options.frames * part / Parts;
        auto world = start(Scenes[part % std::size(Scenes)]);
        // One step without input, not counted in `frame`, comes before the heap is read, so each
        // part is measured at the same point.
        world->Step(options.secondsPerFrame);
        const std::size_t heap = HeapBytesInUse();
        if (part == 0) heapAtStart = heap;
        if (part == Parts - 1) heapAtEnd = heap;
        for (long i = 0; i < partFrames; ++i, ++frame) {
            log.frame = frame;
            player.Play(*world);
            world->Step(options.secondsPerFrame);
            checks.After(frame, log.errors);
            // The devices keep a record of every call for tests; the soak needs none.
            audio.ClearCalls();
            haptics.Clear();
        }
        // Fingers still down belong to this world, while the player lives on into the next part;
        // they are lifted and the world stepped before it is destroyed.
        player.LiftFingers(*world);
        world->Step(options.secondsPerFrame);
        std::printf(
            "soak: part %d opened %s with %zu heap bytes in use, ended in %s at frame %ld\n",
            part + 1, std::string(Scenes[part % std::size(Scenes)]).c_str(), heap,
            world->ActiveSceneName().c_str(), frame);
    }

    // Signed, because the heap may also shrink; subtracting the unsigned sizes would then wrap to
    // a huge growth.
    const long long growth =
        static_cast<long long>(heapAtEnd) - static_cast<long long>(heapAtStart);
    if (growth > HeapSlack)
        checks.Fault(frame, "the heap grew by " + std::to_string(growth) + " bytes");
    std::printf(
        "soak: %ld frames, %ld gestures, %ld answers; heap %zu bytes at the first part, %zu at "
        "the last (%+lld); %ld faults\n",
        frame, player.gestures(), player.answers(), heapAtStart, heapAtEnd, growth,
        checks.faults());
    platform::InstallDevices(previous);
    return checks.faults() == 0 ? 0 : 1;
}
