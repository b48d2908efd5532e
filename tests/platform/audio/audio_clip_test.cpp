/*
 * Covers two sides of an audio clip: working out where playback stands after a given time, and
 * loading a clip with the loop points listed in its folder's sounds.json. The position cases build
 * clips directly and need no world. The loading cases register clip lengths with a headless
 * device, then load through a world and compare the loop points and the log lines. A missing clip
 * gives no clip, while a damaged list costs just the loop points.
 */
#include "platform/audio/audio_clip.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <string>

#include "platform/backend/headless/headless_audio_device.hpp"
#include "platform/backend/headless/headless_backend.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/world.hpp"
#include "tests/support/world_fixture.hpp"

using platform::AudioClip;
using platform::LogLevel;

namespace {

struct PositionCase {
    const char* what;
    AudioClip clip;
    bool loop;
    double played;
    // Empty when playback is over, which differs from a position of 0.
    std::optional<double> expected;
};

// Past the loop end, the position is the loop start plus the rest of (played - start) divided by
// the section's length. For the section from 2 to 6, 9 seconds give 2 + (7 mod 4) = 5, and 14 give
// 2 + (12 mod 4) = 2. A loop end of 8 on a 5 second clip is cut to 5, so the section from 1 lasts
// 4 seconds and 6 played gives 2. A length of 0 means unknown, and the time is returned as it is.
TEST(AudioClipTest, PositionAfterPlaying) {
    const AudioClip section("Sounds/a", 10, 2, 6);
    const AudioClip whole("Sounds/b", 4);
    const AudioClip unknown("Sounds/c", 0);
    const PositionCase cases[] = {
        {"first pass", section, true, 5.9, 5.9},
        {"wraps at the loop end", section, true, 6, 2},
        {"stays in the section", section, true, 9, 5},
        {"never reaches the clip's end", section, true, 14, 2},
        {"without loop it runs past the section", section, false, 9.5, 9.5},
        {"without loop it ends", section, false, 10, std::nullopt},
        {"whole clip loops from 0", whole, true, 5, 1},
        {"unknown length never ends", unknown, false, 1000, 1000},
        {"unknown length never wraps", unknown, true, 1000, 1000},
        {"loop end past the clip is cut at its end", AudioClip("Sounds/d", 5, 1, 8), true, 6, 2},
    };
    for (const PositionCase& c : cases) {
        const std::optional<double> at = c.clip.PositionAfter(c.played, c.loop);
        // Both must be empty or both set before either is dereferenced below.
        ASSERT_EQ(at.has_value(), c.expected.has_value()) << c.what;
        if (at) {
            EXPECT_NEAR(*at, *c.expected, 1e-9) << c.what;
        }
    }
    EXPECT_EQ(section.name(), "a");
    EXPECT_EQ(AudioClip("click", 1).name(), "click");
}

class AudioClipLoadTest : public WorldFixture {
  protected:
    platform::HeadlessAudioDevice device;
};

TEST_F(AudioClipLoadTest, LoopPointsComeFromTheFoldersSoundList) {
    device.AddClip("Sounds/bgm2", 13.8f);
    device.AddClip("Sounds/click", 0.07f);
    const std::optional<AudioClip> tune = AudioClip::Load(*world, "Sounds/bgm2");
    ASSERT_TRUE(tune);
    EXPECT_EQ(tune->name(), "bgm2");
    EXPECT_FLOAT_EQ(tune->length(), 13.8f);
    EXPECT_FLOAT_EQ(tune->loopStart(), 0.5f);
    EXPECT_FLOAT_EQ(tune->loopEnd(), 13.3f);
    const std::optional<AudioClip> click = AudioClip::Load("Sounds/click");  // current world
    ASSERT_TRUE(click);
    // An equal loop start and end stand for no section, and such a clip loops over its whole
    // length.
    EXPECT_EQ(click->loopEnd(), click->loopStart()) << "not listed: loops whole";
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(AudioClipLoadTest, AMissingClipIsNoClipWithOneWarningPerLoad) {
    EXPECT_FALSE(AudioClip::Load(*world, "Sounds/nope"));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Warning);
    EXPECT_NE(log.Lines()[0].text.find("\"Sounds/nope\""), std::string::npos);
}

TEST(AudioClipDamagedListTest, BadFilesAndEntriesAreLoggedOnceAndIgnored) {
    platform::LogCapture log;
    platform::HeadlessAudioDevice device;
    device.AddClip("Broken/a", 3);
    device.AddClip("Mixed/good", 3);
    device.AddClip("Mixed/bad", 3);
    platform::HeadlessBackend backend{""};  // files from memory only
    backend.SetFile("Broken/sounds.json", "{\n  \"a\": {\"loopStart\": 0.5,,}\n}");
    backend.SetFile(
        "Mixed/sounds.json",
        R"({"good": {"loopStart": 1, "loopEnd": 2}, "bad": {"loopStart": "x", "loopEnd": 2}})");
    platform::World world(&backend);

    // Both rounds use the same world. The second one loads everything again and must add no error
    // line, which leaves two in the order of the first loads: Broken, then Mixed.
    for (int i = 0; i < 2; ++i) {
        const std::optional<AudioClip> a = AudioClip::Load(world, "Broken/a");
        ASSERT_TRUE(a) << "a bad list does not lose the clip";
        EXPECT_EQ(a->loopEnd(), 0.0f);
        EXPECT_EQ(AudioClip::Load(world, "Mixed/good")->loopEnd(), 2.0f);
        EXPECT_EQ(AudioClip::Load(world, "Mixed/bad")->loopEnd(), 0.0f);
    }
    const std::vector<std::string> errors = log.Texts(LogLevel::Error);
    ASSERT_EQ(errors.size(), 2u) << "each damaged place once, not once per load";
    EXPECT_NE(errors[0].find("Broken/sounds.json"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("line 2"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("Mixed/sounds.json"), std::string::npos) << errors[1];
    EXPECT_NE(errors[1].find("\"bad\""), std::string::npos) << errors[1];
}

// Loop points are seconds a float can hold: a number past its range would become infinity.
TEST(AudioClipDamagedListTest, LoopPointsOutsideAFloatsRangeLoopWhole) {
    struct Case {
        const char* entry;
        float loopEnd;  // 0: rejected, loops whole
    };
    // The largest float is about 3.4e38, so 1e39 is rejected at either end of the loop, and 3e38
    // is accepted. That value also shows that loading keeps a loop end far past the 3 second clip
    // as written. A negative start is rejected too.
    const Case cases[] = {
        {R"({"loopStart": 1, "loopEnd": 1e39})", 0},
        {R"({"loopStart": 1e39, "loopEnd": 2})", 0},
        {R"({"loopStart": 1, "loopEnd": 1e308})", 0},
        {R"({"loopStart": -0.5, "loopEnd": 2})", 0},
        {R"({"loopStart": 1, "loopEnd": 3e38})", 3e38f},
        {R"({"loopStart": 0, "loopEnd": 2.5})", 2.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        // A new log, device and world per case keep the error count below to this entry's own.
        platform::LogCapture log;
        platform::HeadlessAudioDevice device;
        device.AddClip("Sounds/tune", 3);
        platform::HeadlessBackend backend{""};
        backend.SetFile("Sounds/sounds.json", std::string(R"({"tune": )") + c.entry + "}");
        platform::World world(&backend);
        const std::optional<AudioClip> tune = AudioClip::Load(world, "Sounds/tune");
        ASSERT_TRUE(tune);
        EXPECT_EQ(tune->loopEnd(), c.loopEnd);
        // A rejected entry leaves exactly one error and an accepted one leaves none.
        EXPECT_EQ(log.Texts(LogLevel::Error).size(), c.loopEnd == 0 ? 1u : 0u);
    }
}

}  // namespace
