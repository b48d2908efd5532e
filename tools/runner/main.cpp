// The headless runner: loads a scene from assets/ on the headless backend and steps frames,
// printing the log. For trying scenes without a browser and for smoke runs in scripts.
//
//   game_runner [--scene NAME] [--frames N] [--assets DIR] [--seconds-per-frame S]
//               [--prefs FILE] [--fresh]
//   game_runner --soak [--seed N] [--frames N] [--assets DIR] [--seconds-per-frame S]
//
// --soak plays the game with random input from a fresh install, checking it every frame
// (tools/runner/soak.hpp); the same seed plays the same run. It exits 1 on any fault.
//
// The player's progress persists between runs in FILE (by default game_runner_prefs.jsonl
// beside the program, so in the build folder); --fresh starts from a fresh install.
// Exits 1 when the scene cannot be loaded or an error line was logged, else 0.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "core/component_registration.hpp"
#include "core/data.hpp"
#include "platform/backend/headless/file_preference_store.hpp"
#include "platform/backend/headless/headless_backend.hpp"
#include "platform/data/template_cache.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/world.hpp"
#include "tools/runner/soak.hpp"

namespace {

// Prints every line and remembers whether an error was among them.
class PrintingSink : public platform::LogSink {
  public:
    void Write(platform::LogLevel level, std::string_view text) override {
        const char* prefix = level == platform::LogLevel::Error     ? "error: "
                             : level == platform::LogLevel::Warning ? "warning: "
                                                                    : "";
        std::printf("%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
        if (level == platform::LogLevel::Error) sawError = true;
    }
    bool sawError = false;
};

struct Options {
    std::string scene{Data::scene_splash};
    long frames = 600;
    double secondsPerFrame = 1.0 / 60.0;
    std::string assets = "assets";
    std::string prefs;  // empty: the default beside the program
    bool fresh = false;
    bool soak = false;
    unsigned long long seed = 1;
};

constexpr const char* kUsage =
    "usage: game_runner [--scene NAME] [--frames N] [--assets DIR] [--seconds-per-frame S] "
    "[--prefs FILE] [--fresh]\n"
    "       game_runner --soak [--seed N] [--frames N] [--assets DIR] [--seconds-per-frame S]\n";

// The progress file beside the program, wherever it was started from.
std::string DefaultPrefsPath(const char* program) {
    return (std::filesystem::path(program).parent_path() / "game_runner_prefs.jsonl").string();
}

bool Parse(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--scene" && hasValue) {
            options.scene = argv[++i];
        } else if (arg == "--frames" && hasValue) {
            options.frames = std::strtol(argv[++i], nullptr, 10);
        } else if (arg == "--seconds-per-frame" && hasValue) {
            options.secondsPerFrame = std::strtod(argv[++i], nullptr);
        } else if (arg == "--assets" && hasValue) {
            options.assets = argv[++i];
        } else if (arg == "--prefs" && hasValue) {
            options.prefs = argv[++i];
        } else if (arg == "--fresh") {
            options.fresh = true;
        } else if (arg == "--soak") {
            options.soak = true;
        } else if (arg == "--seed" && hasValue) {
            options.seed = std::strtoull(argv[++i], nullptr, 10);
        } else {
            std::fputs(kUsage, stderr);
            return false;
        }
    }
    if (options.prefs.empty()) options.prefs = DefaultPrefsPath(argv[0]);
    return options.frames >= 0 && options.secondsPerFrame > 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!Parse(argc, argv, options)) return 2;
    if (options.soak)
        return RunSoak({options.seed, options.frames, options.secondsPerFrame, options.assets});

    PrintingSink sink;
    platform::HeadlessBackend backend(options.assets);
    platform::FilePreferenceStore preferences(options.prefs);
    backend.SetDevices({&sink, &preferences});
    const platform::BackendDevices previous = platform::InstallDevices(backend.Devices());
    if (options.fresh) preferences.DeleteAll();
    std::printf("progress in %s%s\n", options.prefs.c_str(), options.fresh ? " (fresh start)" : "");
    RegisterAllComponents();
    auto templates = std::make_shared<platform::TemplateCache>(
        [&backend](std::string_view path) { return backend.ReadText(path); });
    int exitCode = 0;
    {
        platform::World world(&backend);
        world.SetSceneSource(templates->MakeSceneSource());
        if (!world.LoadScene(options.scene)) {
            exitCode = 1;
        } else {
            for (long frame = 0; frame < options.frames; ++frame)
                world.Step(options.secondsPerFrame);
            std::printf("ran %ld frames of scene '%s' (%zu draw commands in the last frame)\n",
                        options.frames, world.ActiveSceneName().c_str(),
                        world.drawList().commands.size());
        }
    }
    platform::InstallDevices(previous);
    return exitCode != 0 || sink.sawError ? 1 : 0;
}
