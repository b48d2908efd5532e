/*
 * Loads a scene from JSON text through a template cache and checks how the fields in the data
 * shape two audio sources once they wake. The scene text comes from a lambda instead of a file,
 * and the headless device records what would have been played. The clip and the component types
 * are registered before the scene loads, because loading wakes the sources.
 */
#include "platform/audio/audio_components.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_source.hpp"
#include "platform/backend/headless/headless_audio_device.hpp"
#include "platform/data/template_cache.hpp"
#include "tests/support/world_fixture.hpp"

namespace {

// "Music" leaves out playOnAwake, so it plays only if the default is true, and its volume lies
// above the range to show the clamp.
constexpr const char* Scene = R"({
  "objects": [
    { "name": "Music",
      "components": [ { "type": "AudioSource", "fields": {
          "clip": "Sounds/bgm2", "loop": true, "volume": 1.5 } } ] },
    { "name": "Effects",
      "components": [ { "type": "AudioSource", "fields": { "playOnAwake": false,
                                                           "volume": 0.5 } } ] }
  ]
})";

TEST(AudioComponentsTest, ASourceInDataLoadsItsClipAndPlaysOnAwake) {
    platform::LogCapture log;
    platform::HeadlessAudioDevice device;
    device.AddClip("Sounds/bgm2", 13.8f);
    platform::HeadlessBackend backend(GAME_ASSETS_DIR);
    platform::World world(&backend);
    platform::RegisterAudioComponents();
    platform::TemplateCache cache([](std::string_view path) -> std::optional<std::string> {
        // The world is asked for "Sound" and the cache for the full path; other paths count as
        // absent.
        if (path == "Scenes/Sound.json") return std::string(Scene);
        return std::nullopt;
    });
    world.SetSceneSource(cache.MakeSceneSource());
    ASSERT_TRUE(world.LoadScene("Sound"));

    auto* music = world.Find("Music")->GetComponent<platform::AudioSource>();
    auto* effects = world.Find("Effects")->GetComponent<platform::AudioSource>();
    EXPECT_EQ(music->ClipName(), "bgm2");
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_EQ(music->volume(), 1.0f) << "clamped when it woke";
    EXPECT_FALSE(effects->IsPlaying());
    EXPECT_EQ(effects->volume(), 0.5f);
    const std::vector<platform::AudioCall> plays = device.Calls(platform::AudioCall::Kind::Play);
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_TRUE(plays[0].loop);
    EXPECT_EQ(plays[0].volume, 1.0f);
    EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
