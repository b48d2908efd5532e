// Any bytes as the preference file: the store opens with what it can read, every typed read
// of every key answers, and what it writes back reads back the same.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/data.hpp"
#include "platform/backend/headless/file_preference_store.hpp"
#include "tests/fuzz/fuzz_support.hpp"

namespace {

// One file for the whole run, in memory when the machine has /dev/shm (each save flushes).
const std::string& FilePath() {
    static const std::string path = [] {
        const char* base = ::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : std::getenv("TMPDIR");
        std::string pattern = std::string(base ? base : "/tmp") + "/prefs-fuzz-XXXXXX";
        if (!::mkdtemp(pattern.data())) std::abort();
        std::atexit([] { std::remove(FilePath().c_str()); });
        return pattern + "/prefs.jsonl";
    }();
    return path;
}

void WriteFile(const std::uint8_t* data, std::size_t size) {
    std::FILE* file = std::fopen(FilePath().c_str(), "wb");
    fuzz::Require(file != nullptr, "the fuzz file can be written");
    if (size > 0) std::fwrite(data, 1, size, file);
    std::fclose(file);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::SilenceLog();
    WriteFile(data, size);
    platform::FilePreferenceStore store(FilePath());
    for (const auto& [key, value] : store.Snapshot()) {
        store.GetInt(key, 7);
        store.GetString(key, "default");
        fuzz::Require(store.HasKey(key), "a listed key is there");
    }
    // The game's own reads of the same file.
    platform::PreferenceStore* previous = platform::SetPreferences(&store);
    fuzz::Require(Data::Coins() >= 0, "the balance reads as 0 or more");
    fuzz::Require(Data::LevelIndex() >= 1, "the level reads as 1 or more");
    Data::GetLevelUnlock(1);
    Data::VolumeMusic();
    platform::SetPreferences(previous);

    // A write rewrites the file from what was read; it must read back unchanged.
    store.SetInt("fuzz.probe", 1);
    platform::FilePreferenceStore reopened(FilePath());
    fuzz::Require(reopened.Snapshot() == store.Snapshot(), "what is saved reads back the same");
    return 0;
}
