/*
 * Checks a preference store that keeps its values in memory and writes them to a file of JSON
 * lines on each change. The tests prepare the file's bytes, open a store on them, then compare its
 * snapshot, the log lines and the file left behind. A second store on the same path is the usual
 * proof that a value reached the disk, since the first would also answer from memory. Damage,
 * unreadable paths and failed saves must cost no more than the affected entries and must be
 * logged.
 */
#include "platform/backend/headless/file_preference_store.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/engine/log.hpp"
#include "tests/platform/prefs/preference_values.hpp"
#include "tests/support/temp_directory.hpp"

using platform::FilePreferenceStore;
using platform::LogCapture;
using platform::LogLevel;
using platform::PreferenceValue;
using prefs_test::Int;
using prefs_test::Text;
using prefs_test::Values;

namespace {

// Replaces the whole file. The stream is a temporary, so it is flushed and closed when the
// statement ends, before a store opens the path. Binary mode keeps line ends and odd bytes as
// given.
void WriteFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Gives the exact bytes, or an empty string when the file cannot be opened.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Gives each test its own directory. The directory must be declared before the path, because
// members are initialised in that order and the path is built from it.
class FilePreferenceStoreTest : public testing::Test {
  protected:
    // A fatal failure in SetUp keeps the test body from running, so no test writes to a path
    // without a directory.
    void SetUp() override { ASSERT_FALSE(directory_.Path().empty()); }

    TempDirectory directory_;
    const std::string path_ = directory_.File("prefs.jsonl");
};

// A missing file is a normal start, not an error: nothing is logged, and reading with a default
// returns that default without storing it.
TEST_F(FilePreferenceStoreTest, MissingFileIsAFreshInstallAndReadsDoNotCreateIt) {
    LogCapture log;
    FilePreferenceStore store(path_);
    EXPECT_TRUE(store.Snapshot().empty());
    EXPECT_EQ(store.GetInt("Coins", 25), 25);
    EXPECT_FALSE(std::filesystem::exists(path_));
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(FilePreferenceStoreTest, WritesOneSortedJsonLinePerEntry) {
    FilePreferenceStore store(path_);
    store.SetString("SignInStartDate", "20240105");
    store.SetInt("Coins", -3);
    // The entries were set in the opposite order, so this shows that the file is sorted by key.
    EXPECT_EQ(ReadFile(path_), "[\"Coins\",-3]\n[\"SignInStartDate\",\"20240105\"]\n");
    EXPECT_FALSE(std::filesystem::exists(path_ + ".tmp"));
}

// The main file alone counts on opening: Coins is 30, not the 9 of the leftover. The leftover must
// not block the next save either.
TEST_F(FilePreferenceStoreTest, LeftoverTemporaryFileIsIgnoredAndReplaced) {
    WriteFile(path_, "[\"Coins\",30]\n");
    WriteFile(path_ + ".tmp", "[\"Coins\",9");  // a save cut short by a crash
    LogCapture log;
    FilePreferenceStore store(path_);
    EXPECT_EQ(store.Snapshot(), (Values{{"Coins", Int(30)}}));
    store.SetInt("LevelIndex", 2);
    EXPECT_EQ(FilePreferenceStore(path_).Snapshot(),
              (Values{{"Coins", Int(30)}, {"LevelIndex", Int(2)}}));
    EXPECT_TRUE(log.Lines().empty());
}

// A damaged file keeps its good lines, logs one error naming the file, and the next write
// leaves a clean file behind.
TEST_F(FilePreferenceStoreTest, DamagedFileKeepsWhatCanBeRead) {
    struct Case {
        const char* name;
        std::string content;
        std::string error;  // after the file name; empty: no error expected
        Values kept;
    };
    const std::string neither = "the value is neither a string nor a 32-bit integer";
    const Case cases[] = {
        {"cut short",
         "[\"Coins\",30]\n[\"LevelIndex\",4",
         "skipped 1 of 2 entries (first at line 2: not valid JSON)",
         {{"Coins", Int(30)}}},
        {"binary garbage",
         std::string("\0\xff\xfe\x01", 4),
         "skipped 1 of 1 entries (first at line 1: not valid JSON)",
         {}},
        {"invalid UTF-8",
         "[\"Name\",\"\xff\"]\n[\"Coins\",1]\n",
         "skipped 1 of 2 entries (first at line 1: not valid JSON)",
         {{"Coins", Int(1)}}},
        {"object instead of pair",
         "{\"Coins\":1}\n[\"A\"]\n[\"B\",1,2]\n[\"C\",3]\n",
         "skipped 3 of 4 entries (first at line 1: not a [key, value] pair)",
         {{"C", Int(3)}}},
        {"key not a string",
         "[1,2]\n",
         "skipped 1 of 1 entries (first at line 1: the key is not a string)",
         {}},
        {"fraction",
         "[\"Coins\",1.5]\n",
         "skipped 1 of 1 entries (first at line 1: " + neither + ")",
         {}},
        {"above int32",
         "[\"Coins\",2147483648]\n",
         "skipped 1 of 1 entries (first at line 1: " + neither + ")",
         {}},
        {"below int32",
         "[\"Coins\",-2147483649]\n",
         "skipped 1 of 1 entries (first at line 1: " + neither + ")",
         {}},
        {"bool and null",
         "[\"A\",true]\n[\"B\",null]\n[\"C\",[1]]\n",
         "skipped 3 of 3 entries (first at line 1: " + neither + ")",
         {}},
        {"first damage reported, blank lines not counted",
         "\n[\"A\",1]\n  \n[\"B\",\n[\"C\",\"c\"]\r\n[2,2]\n\n",
         "skipped 2 of 4 entries (first at line 4: not valid JSON)",
         {{"A", Int(1)}, {"C", Text("c")}}},
        {"bounds, CRLF and a repeated key are fine",
         "[\"Low\",-2147483648]\r\n[\"High\",2147483647]\n[\"K\",1]\n[\"K\",\"later\"]",
         "",
         {{"Low", Int(INT32_MIN)}, {"High", Int(INT32_MAX)}, {"K", Text("later")}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(path_, c.content);
        LogCapture log;
        FilePreferenceStore store(path_);
        EXPECT_EQ(store.Snapshot(), c.kept);
        std::vector<std::string> expected;
        if (!c.error.empty())
            expected.push_back("Preferences file \"" + path_ + "\" is damaged: " + c.error);
        // The whole log is compared, so a file with several bad lines must still produce a single
        // message.
        EXPECT_EQ(log.Texts(), expected);

        // Any change rewrites the file from memory, which drops the damaged lines. The log is
        // cleared afterwards so that the fresh store below must open the result in silence.
        store.SetInt("Written", 1);
        log.Clear();
        Values rewritten = c.kept;
        rewritten["Written"] = Int(1);
        EXPECT_EQ(FilePreferenceStore(path_).Snapshot(), rewritten);
        EXPECT_TRUE(log.Lines().empty());
    }
}

// A directory stands where the file should be. Reading it fails with EISDIR, and later the save
// fails at its last step, because a file cannot be renamed over a directory. In between, the store
// works as an empty one.
TEST_F(FilePreferenceStoreTest, UnreadableFileStartsEmptyAndKeepsWorkingInMemory) {
    std::filesystem::create_directory(path_);  // a directory opens but cannot be read
    LogCapture log;
    FilePreferenceStore store(path_);
    EXPECT_EQ(log.Texts(LogLevel::Error),
              (std::vector<std::string>{"Cannot read preferences file \"" + path_ +
                                        "\": " + std::strerror(EISDIR) +
                                        "; starting without saved preferences"}));
    EXPECT_TRUE(store.Snapshot().empty());
    log.Clear();
    store.SetInt("Coins", 40);
    EXPECT_EQ(store.GetInt("Coins"), 40);
    ASSERT_EQ(log.Texts(LogLevel::Error).size(), 1u);
    EXPECT_TRUE(log.Contains("Cannot save preferences file \"" + path_ + "\": renaming failed"));
}

// The parent directory is missing, so creating the temporary file already fails. Two changes give
// two identical errors, and both values stay readable.
TEST_F(FilePreferenceStoreTest, FailedWriteLogsOneErrorPerChangeAndKeepsTheValue) {
    const std::string path = directory_.File("missing/prefs.jsonl");
    FilePreferenceStore store(path);
    LogCapture log;
    store.SetInt("Coins", 40);
    store.SetString("SignInStartDate", "20240105");
    const std::string error = "Cannot save preferences file \"" + path +
                              "\": creating the temporary file failed: " + std::strerror(ENOENT) +
                              "; the change is kept in memory";
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{error, error}));
    EXPECT_EQ(store.Snapshot(),
              (Values{{"Coins", Int(40)}, {"SignInStartDate", Text("20240105")}}));

    // Once the directory exists, the next change carries everything to disk.
    std::filesystem::create_directory(directory_.File("missing"));
    // A save writes all entries and not just the changed one, so the two values whose saves failed
    // reach the disk along with this one.
    store.SetInt("LevelIndex", 2);
    EXPECT_EQ(FilePreferenceStore(path).Snapshot(), store.Snapshot());
}

}  // namespace
