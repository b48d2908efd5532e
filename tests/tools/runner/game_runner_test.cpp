#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "tests/support/temp_directory.hpp"

namespace {

const std::string kRunner = std::string(GAME_TEST_HELPERS_DIR) + "/game_runner";

struct RunnerRun {
    int exitCode = -1;
    std::string output;
};

// Runs the runner (`runner`: its path) on the play scene for a few frames with `arguments`,
// and returns its exit code and everything it printed.
RunnerRun RunPlayScene(const std::string& arguments, const std::string& runner = kRunner) {
    const std::string command = "'" + runner +
                                "' --assets '" GAME_ASSETS_DIR "' --scene 1_Play --frames 3 " +
                                arguments + " 2>&1";
    RunnerRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    while (std::size_t count = std::fread(buffer, 1, sizeof buffer, pipe))
        run.output.append(buffer, count);
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// The play scene counts the game's starts on this device in the stored progress and logs the
// count: the runner's progress is visible in its output.
bool LogsStart(const RunnerRun& run, int start) {
    return run.output.find("start " + std::to_string(start) + " on this device") !=
           std::string::npos;
}

TEST(GameRunner, ProgressPersistsBetweenRunsAndFreshStartsOver) {
    TempDirectory directory;
    ASSERT_FALSE(directory.Path().empty());
    const std::string prefs = "--prefs '" + directory.File("progress.jsonl") + "'";

    struct Step {
        const char* arguments;
        int start;
    };
    const Step steps[] = {
        {"", 1},         // no file yet: a fresh install
        {"", 2},         // the first run's progress was read back
        {"", 3},         //
        {"--fresh", 1},  // everything stored before is gone
        {"", 2},         // and the fresh start's own progress persists
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(std::string("step expecting start ") + std::to_string(step.start));
        const RunnerRun run = RunPlayScene(prefs + " " + step.arguments);
        EXPECT_EQ(run.exitCode, 0) << run.output;
        EXPECT_TRUE(LogsStart(run, step.start)) << run.output;
    }
    EXPECT_TRUE(std::filesystem::exists(directory.File("progress.jsonl")));
}

// Started through a link of its own, the runner keeps its progress beside the link, and the
// build folder's progress file is left alone.
TEST(GameRunner, ProgressFileDefaultsToOneBesideTheProgram) {
    TempDirectory directory;
    ASSERT_FALSE(directory.Path().empty());
    const std::string runner = directory.File("game_runner");
    std::error_code error;
    std::filesystem::create_symlink(kRunner, runner, error);
    ASSERT_FALSE(error) << error.message();
    const std::string expected = directory.File("game_runner_prefs.jsonl");

    for (int start = 1; start <= 2; ++start) {
        const RunnerRun run = RunPlayScene("", runner);
        EXPECT_EQ(run.exitCode, 0) << run.output;
        EXPECT_NE(run.output.find("progress in " + expected + "\n"), std::string::npos)
            << run.output;
        EXPECT_TRUE(LogsStart(run, start)) << run.output;
    }
    EXPECT_TRUE(std::filesystem::exists(expected));
}

// A soak is played from its seed: the same seed plays the same run (the same faults, frames,
// gestures and answers), another seed another one. The soak itself passes on the game.
TEST(GameRunner, ASoakReplaysFromItsSeed) {
    const auto summary = [](const RunnerRun& run) {
        const std::size_t at = run.output.rfind("\nsoak: ");
        const std::size_t heap = run.output.find("; heap", at);
        return at == std::string::npos ? std::string() : run.output.substr(at, heap - at);
    };
    const RunnerRun first = RunPlayScene("--soak --seed 5 --frames 3000");
    const RunnerRun again = RunPlayScene("--soak --seed 5 --frames 3000");
    const RunnerRun other = RunPlayScene("--soak --seed 6 --frames 3000");
    EXPECT_EQ(first.exitCode, 0) << first.output;
    EXPECT_NE(first.output.find("soak: seed 5, 3000 frames"), std::string::npos) << first.output;
    EXPECT_NE(summary(first).find("3000 frames, "), std::string::npos) << first.output;
    EXPECT_EQ(summary(first), summary(again));
    EXPECT_NE(summary(first), summary(other));
}

TEST(GameRunner, UnknownArgumentPrintsTheUsage) {
    const RunnerRun run = RunPlayScene("--no-such-flag");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.output.find("usage: game_runner"), std::string::npos) << run.output;
}

}  // namespace
