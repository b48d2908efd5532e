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

// Runs the runner on the play scene for a few frames with `arguments`, and returns its exit
// code and everything it printed.
RunnerRun RunPlayScene(const std::string& arguments) {
    const std::string command = "'" + kRunner +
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

TEST(GameRunner, ProgressFileDefaultsToOneBesideTheProgram) {
    const RunnerRun run = RunPlayScene("--fresh");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    const std::string expected =
        (std::filesystem::path(kRunner).parent_path() / "game_runner_prefs.jsonl").string();
    EXPECT_NE(run.output.find("progress in " + expected + " (fresh start)"), std::string::npos)
        << run.output;
    EXPECT_TRUE(std::filesystem::exists(expected));
    EXPECT_TRUE(LogsStart(run, 1)) << run.output;
}

TEST(GameRunner, UnknownArgumentPrintsTheUsage) {
    const RunnerRun run = RunPlayScene("--no-such-flag");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.output.find("usage: game_runner"), std::string::npos) << run.output;
}

}  // namespace
