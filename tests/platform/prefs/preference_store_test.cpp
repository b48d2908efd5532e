/*
 * Runs one set of checks against a memory store and a file store, then tests the shared integer
 * reading and its warnings through a stub that returns raw text, and last the program-wide store
 * pointer. The shared checks write through Store(), call Reopen() and compare the whole Snapshot()
 * with a map, so leftover or extra entries fail as well as missing ones. Where log lines matter, a
 * LogCapture is created before the reads it has to watch. The accessor tests put the earlier store
 * back before their own stores go out of scope.
 */
#include "platform/prefs/preference_store.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>
#include <ostream>

#include "platform/backend/headless/file_preference_store.hpp"
#include "platform/engine/log.hpp"
#include "platform/prefs/memory_preference_store.hpp"
#include "platform/prefs/scoped_memory_preferences.hpp"
#include "tests/platform/prefs/preference_values.hpp"
#include "tests/support/temp_directory.hpp"

using platform::LogCapture;
using platform::LogLevel;
using platform::PreferenceStore;
using platform::PreferenceValue;
using prefs_test::Int;
using prefs_test::Text;
using prefs_test::Values;

namespace {

// The behaviour every store shares, run against each backend. For the file store Reopen()
// reads the file back into a new store, so each check also covers the round trip to disk.
struct Backend {
    const char* name;
    // Receives the test's own directory, so opening twice within one test leads to the same file.
    // The memory backend ignores it.
    std::function<std::unique_ptr<PreferenceStore>(const TempDirectory&)> open;
    // False makes Reopen() keep the current object, because a newly made memory store would not
    // hold what was written.
    bool persistent;
};

// Test listings show the backend by name.
void PrintTo(const Backend& backend, std::ostream* out) {
    *out << backend.name;
}

class PreferenceStoreBehaviour : public testing::TestWithParam<Backend> {
  protected:
    void SetUp() override {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so store_ is not
        // dereferenced while it is still null.
        ASSERT_FALSE(directory_.Path().empty());
        store_ = GetParam().open(directory_);
    }
    PreferenceStore& Store() { return *store_; }
    // The old store is destroyed before the new one opens, so two stores do not share the file at
    // once. With a persistent backend this leaves references from earlier Store() or Reopen()
    // calls dangling; fetch the store again afterwards.
    PreferenceStore& Reopen() {
        if (GetParam().persistent) {
            store_.reset();
            store_ = GetParam().open(directory_);
        }
        return *store_;
    }

    // Declared before store_ and therefore destroyed after it, so the directory outlasts the store
    // that keeps its file there.
    TempDirectory directory_;
    std::unique_ptr<PreferenceStore> store_;
};

TEST_P(PreferenceStoreBehaviour, AbsentKeyReadsItsDefaultAndWritesNothing) {
    LogCapture log;
    EXPECT_FALSE(Store().HasKey("Coins"));
    EXPECT_EQ(Store().GetInt("Coins"), 0);
    EXPECT_EQ(Store().GetInt("Coins", -7), -7);
    EXPECT_EQ(Store().GetString("Coins"), "");
    EXPECT_EQ(Store().GetString("Coins", "fallback"), "fallback");
    // Passing a default to a read must not store that default.
    EXPECT_TRUE(Reopen().Snapshot().empty());
    EXPECT_TRUE(log.Lines().empty());
}

TEST_P(PreferenceStoreBehaviour, ValuesComeBackWithTheirType) {
    // The explicit length keeps the zero byte; built from the pointer alone, the string would end
    // after "a".
    const std::string withNul("a\0b", 3);
    const Values written = {
        {"Coins", Int(25)},
        {"Zero", Int(0)},
        {"Lowest", Int(INT_MIN)},
        {"Highest", Int(INT_MAX)},
        {"Empty", Text("")},
        {"Digits", Text("42")},
        {"Escapes", Text("line\nbreak\r\ttab \"quoted\" \\ [\"k\",1]")},
        {"Unicode", Text("签到 🎉")},
        {"Nul", Text(withNul)},
        {"", Int(7)},
        {"key with\nnewline", Text("x")},
    };
    for (const auto& [key, value] : written) {
        if (value.isInt)
            Store().SetInt(key, std::stoi(value.text));
        else
            Store().SetString(key, value.text);
    }
    // Created after the writes, so the empty log at the end speaks for the reload and the reads.
    LogCapture log;
    PreferenceStore& store = Reopen();
    EXPECT_EQ(store.Snapshot(), written);
    // The defaults 99 and "?" differ from the values written, so a read that fell back to its
    // default would show up as a mismatch.
    for (const auto& [key, value] : written) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(store.HasKey(key));
        if (value.isInt)
            EXPECT_EQ(store.GetInt(key, 99), std::stoi(value.text));
        else
            EXPECT_EQ(store.GetString(key, "?"), value.text);
    }
    EXPECT_TRUE(log.Lines().empty());
}

TEST_P(PreferenceStoreBehaviour, SettingAgainReplacesValueAndType) {
    Store().SetInt("Key", 1);
    Store().SetInt("Key", 2);
    // Comparing the whole snapshot proves that a key has one entry: after the later SetString no
    // integer 2 may remain beside "two".
    EXPECT_EQ(Reopen().Snapshot(), (Values{{"Key", Int(2)}}));
    Store().SetString("Key", "two");
    EXPECT_EQ(Reopen().Snapshot(), (Values{{"Key", Text("two")}}));
    Store().SetInt("Key", 3);
    EXPECT_EQ(Reopen().GetInt("Key"), 3);
}

TEST_P(PreferenceStoreBehaviour, DeleteRemovesOneKeyOrAll) {
    Store().SetInt("A", 1);
    Store().SetString("B", "b");
    Store().SetInt("C", 3);
    Store().DeleteKey("B");
    // Deleting a key that does not exist must leave the other entries as they are.
    Store().DeleteKey("Absent");
    EXPECT_EQ(Reopen().Snapshot(), (Values{{"A", Int(1)}, {"C", Int(3)}}));
    EXPECT_FALSE(Store().HasKey("B"));
    Store().DeleteAll();
    EXPECT_TRUE(Reopen().Snapshot().empty());
    EXPECT_FALSE(Store().HasKey("A"));
}

TEST_P(PreferenceStoreBehaviour, ReadingTheOtherTypeGivesTheDefaultAndOneWarning) {
    Store().SetString("Name", "abc");
    Store().SetString("Digits", "42");
    Store().SetInt("Coins", 5);
    PreferenceStore& store = Reopen();
    LogCapture log;
    // Read as often as a screen would: the warnings come with the first read only.
    for (int read = 0; read < 6; ++read) {
        EXPECT_EQ(store.GetInt("Name", 7), 7);
        // The stored type decides, not the text: "42" would parse as a number, but it was written
        // as a string and so reads as the default 0.
        EXPECT_EQ(store.GetInt("Digits"), 0);
        EXPECT_EQ(store.GetString("Coins", "none"), "none");
    }
    EXPECT_EQ(log.Texts(LogLevel::Warning),
              (std::vector<std::string>{
                  "Preference \"Name\" holds \"abc\", a string, not an integer; read as the "
                  "default 7",
                  "Preference \"Digits\" holds \"42\", a string, not an integer; read as the "
                  "default 0",
                  "Preference \"Coins\" holds \"5\", an integer, not a string; read as the "
                  "default"}));
    // Six rounds of three reads make 18 mismatched reads but three lines, and counting all levels
    // shows that nothing else was logged beside the warnings.
    EXPECT_EQ(log.Lines().size(), 3u);
    // A bad read leaves the value alone.
    EXPECT_EQ(store.GetString("Name"), "abc");
}

INSTANTIATE_TEST_SUITE_P(
    Backends, PreferenceStoreBehaviour,
    testing::Values(Backend{"Memory",
                            [](const TempDirectory&) -> std::unique_ptr<PreferenceStore> {
                                return std::make_unique<platform::MemoryPreferenceStore>();
                            },
                            false},
                    Backend{"File",
                            [](const TempDirectory& directory) -> std::unique_ptr<PreferenceStore> {
                                return std::make_unique<platform::FilePreferenceStore>(
                                    directory.File("prefs.jsonl"));
                            },
                            true}),
    [](const testing::TestParamInfo<Backend>& info) { return std::string(info.param.name); });

// A backend that hands back whatever text it is given, as storage such as localStorage can:
// the shared reads must check an integer's text, not trust it.
class RawBackend : public PreferenceStore {
  public:
    // Set directly by the tests, with isInt true, so that malformed text gets past the type check
    // and reaches the check of the digits.
    PreferenceValue raw;
    Values Snapshot() const override { return {{"Key", raw}}; }

  protected:
    // The key is ignored, so a lookup under whatever name finds raw, and the outcome of GetInt
    // rests on the shared code in the base class.
    std::optional<PreferenceValue> Find(std::string_view) const override { return raw; }
    void Store(std::string_view, PreferenceValue value) override { raw = std::move(value); }
    void Erase(std::string_view) override {}
    void EraseAll() override {}
};

TEST(PreferenceStoreIntegerText, OnlyAnExactInt32Counts) {
    struct Case {
        const char* text;
        std::optional<int> value;  // nullopt: reads as the default with a warning
    };
    // The limits are tried from both sides: 2147483647 is accepted and 2147483648, one more, is
    // not. Spaces, a plus sign or trailing letters also rule a text out, so a parser that stops at
    // the first odd character is not enough.
    const Case cases[] = {
        {"0", 0},
        {"-2147483648", INT_MIN},
        {"2147483647", INT_MAX},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"12abc", std::nullopt},
        {" 12", std::nullopt},
        {"12 ", std::nullopt},
        {"+12", std::nullopt},
        {"1.5", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        RawBackend store;
        store.raw = {c.text, true};
        LogCapture log;
        // No case holds -99, so getting it back can only mean that the default was used.
        EXPECT_EQ(store.GetInt("Key", -99), c.value.value_or(-99));
        if (c.value) {
            EXPECT_TRUE(log.Lines().empty());
        } else {
            EXPECT_EQ(
                log.Texts(LogLevel::Warning),
                (std::vector<std::string>{"Preference \"Key\" holds \"" + std::string(c.text) +
                                          "\", not a valid 32-bit integer; read as the "
                                          "default -99"}));
        }
    }
}

// A damaged value is reported once per key and value however often it is read; another
// damaged value under the key is reported again. Long values are cut in the line.
TEST(PreferenceStoreDamagedValue, WarnsOncePerKeyAndValue) {
    // Each of the two Chinese characters takes 3 bytes in UTF-8, so 38 + 6 = 44. The expected line
    // keeps the 38 letters and drops both characters whole, leaving no partial character in the
    // log.
    const std::string longValue = std::string(38, 'x') + "签到";  // 44 bytes
    struct Step {
        std::string text;
        const char* warning;  // nullptr: nothing new logged
    };
    // The order matters, since one store sees all the steps. The second "abc" stays silent
    // although "12abc" came in between, so remembering only the last reported value would not
    // pass.
    const Step steps[] = {
        {"abc",
         "Preference \"Key\" holds \"abc\", not a valid 32-bit integer; read as the "
         "default 0"},
        {"abc", nullptr},
        {"12abc",
         "Preference \"Key\" holds \"12abc\", not a valid 32-bit integer; read as "
         "the default 0"},
        {"abc", nullptr},
        {"7", nullptr},
        {longValue,
         "Preference \"Key\" holds \"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx...\", "
         "not a valid 32-bit integer; read as the default 0"},
    };
    RawBackend store;
    LogCapture log;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.text);
        // Clearing before the reads leaves each step with only the lines it caused itself.
        log.Clear();
        store.raw = {step.text, true};
        for (int read = 0; read < 6; ++read) store.GetInt("Key");
        if (step.warning) {
            EXPECT_EQ(log.Texts(LogLevel::Warning), std::vector<std::string>{step.warning});
        } else {
            EXPECT_TRUE(log.Lines().empty());
        }
    }
}

TEST(PreferencesAccessor, InstallsAStoreAndFallsBackToTheDefault) {
    platform::MemoryPreferenceStore mine;
    // SetPreferences returns the pointer installed until now, which the test keeps so that it can
    // restore it at the end.
    PreferenceStore* before = platform::SetPreferences(&mine);
    EXPECT_EQ(&platform::Preferences(), &mine);
    platform::Preferences().SetInt("Coins", 3);
    EXPECT_EQ(mine.GetInt("Coins"), 3);

    EXPECT_EQ(platform::SetPreferences(nullptr), &mine);
    PreferenceStore& fallback = platform::Preferences();
    EXPECT_NE(&fallback, &mine);
    EXPECT_EQ(&platform::Preferences(), &fallback);
    // The result is null although Preferences() has just handed out the fallback: using the
    // fallback does not count as installing it.
    EXPECT_EQ(platform::SetPreferences(before), nullptr);
}

TEST(PreferencesAccessor, ScopedStoreStartsEmptyAndPutsThePreviousBack) {
    platform::MemoryPreferenceStore outer;
    outer.SetInt("Coins", 80);
    PreferenceStore* before = platform::SetPreferences(&outer);
    {
        // The constructor installs an empty store and the destructor reinstates the previous one,
        // so the inner block's 1 must not overwrite the 80 in outer.
        platform::ScopedMemoryPreferences scoped;
        EXPECT_EQ(&platform::Preferences(), &scoped.Store());
        EXPECT_FALSE(platform::Preferences().HasKey("Coins"));
        platform::Preferences().SetInt("Coins", 1);
    }
    EXPECT_EQ(&platform::Preferences(), &outer);
    EXPECT_EQ(outer.GetInt("Coins"), 80);
    // This has to happen before outer is destroyed, or the program-wide pointer would be left
    // dangling.
    platform::SetPreferences(before);
}

}  // namespace
