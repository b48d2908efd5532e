#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "platform/backend/headless/file_preference_store.hpp"
#include "platform/engine/log.hpp"
#include "tests/helpers/prefs_writer_state.hpp"
#include "tests/support/temp_directory.hpp"

extern char** environ;

namespace {

// True when `state` is one the writer can leave on disk: iteration n-1 plus the first 1 to 4
// writes of iteration n.
bool IsConsistent(const std::map<std::string, platform::PreferenceValue>& state, int n) {
    for (int written = 1; written <= prefs_writer::kKeyCount; ++written)
        if (state == prefs_writer::StateAfter(n, written)) return true;
    return false;
}

// The writer process; killed and reaped at the latest when the test leaves, even on failure.
class Writer {
  public:
    explicit Writer(const std::string& path) {
        const std::string helper = std::string(GAME_TEST_HELPERS_DIR) + "/prefs_writer";
        char* const argv[] = {const_cast<char*>(helper.c_str()), const_cast<char*>(path.c_str()),
                              nullptr};
        if (posix_spawn(&pid_, helper.c_str(), nullptr, nullptr, argv, environ) != 0) pid_ = 0;
    }
    ~Writer() { Kill(); }
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    bool Started() const { return pid_ > 0; }
    // True once the process has ended by itself.
    bool Exited() {
        int status = 0;
        if (pid_ > 0 && waitpid(pid_, &status, WNOHANG) == pid_) pid_ = 0;
        return pid_ == 0;
    }
    // Kills with SIGKILL and reaps; true when the kill is what ended it.
    bool Kill() {
        if (pid_ <= 0) return false;
        kill(pid_, SIGKILL);
        int status = 0;
        bool killed =
            waitpid(pid_, &status, 0) == pid_ && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        pid_ = 0;
        return killed;
    }

  private:
    pid_t pid_ = 0;
};

// A writer killed with SIGKILL at any moment leaves a complete state that it had written, and
// never one older than a state already seen on disk. Each round resumes from the file.
TEST(FilePreferenceStoreCrash, KilledWriterLeavesAConsistentEarlierState) {
    TempDirectory directory;
    ASSERT_FALSE(directory.Path().empty());
    const std::string path = directory.File("prefs.jsonl");
    platform::LogCapture log;
    int seen = 0;  // the highest counter read back so far

    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        Writer writer(path);
        ASSERT_TRUE(writer.Started());

        // Let it get some iterations past where it started, reading the file as it goes;
        // each later round lets it run further, so the kill lands at different points.
        const int target = seen + 3 + round * 5;
        for (int polls = 0; polls < 200000 && seen < target; ++polls) {
            ASSERT_FALSE(writer.Exited()) << "the writer stopped by itself";
            int counter = platform::FilePreferenceStore(path).GetInt("Counter");
            ASSERT_GE(counter, seen);
            seen = counter;
            usleep(200);
        }
        ASSERT_GE(seen, target) << "the writer made no progress";
        ASSERT_TRUE(writer.Kill());

        platform::FilePreferenceStore store(path);
        const int counter = store.GetInt("Counter");
        EXPECT_GE(counter, seen);
        EXPECT_TRUE(IsConsistent(store.Snapshot(), counter)) << "counter " << counter;
        seen = counter;
    }
    EXPECT_TRUE(log.Lines().empty()) << log.Texts().front();
}

}  // namespace
