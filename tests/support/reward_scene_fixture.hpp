#pragma once

#include <string>
#include <string_view>

#include "ads/ads_manager.hpp"
#include "core/component_registration.hpp"
#include "core/game_manager.hpp"
#include "core/level_manager.hpp"
#include "levels/level_base.hpp"
#include "platform/backend/headless/headless_audio_device.hpp"
#include "platform/backend/headless/headless_haptics_device.hpp"
#include "platform/data/template_cache.hpp"
#include "tests/platform/sdk/ads/demo/demo_ads_fixture.hpp"
#include "ui/ui_manager.hpp"

// The play scene as it ships (assets/Scenes/1_Play.json and its templates), loaded with the
// program's registrations on headless audio and haptics, with the quick demo ad network, for
// the flows that pay coins and play rewarded videos.
class RewardSceneFixture : public DemoAdsFixture {
  protected:
    RewardSceneFixture() : cache([this](std::string_view path) { return backend.ReadText(path); }) {
        for (const char* name :
             {"click", "correct", "success", "anim", "error", "wrong1", "wrong2", "bgm1", "bgm2"})
            audio.AddClip(std::string("Sounds/") + name, 2.0f);
        RegisterAllComponents();
        world->SetSceneSource(cache.MakeSceneSource());
    }
    ~RewardSceneFixture() override { world.reset(); }

    // Starts the ad network as the start-up scene does, so the offers' videos play.
    void StartAds() {
        AdsManager::Instance()->Init();
        Step();
    }
    void Load() {
        ASSERT_TRUE(world->LoadScene("1_Play"));
        ui = UIManager::Instance();
        game = GameManager::Instance();
        ASSERT_TRUE(ui && game);
        Step();
    }
    void Play() {
        ui->playButton->Click();
        RunFor(1.0);
    }
    platform::GameObject* Level() const { return LevelManager::Instance()->CurrentLevel(); }
    LevelBase* LevelOnScreen() const {
        return Level() ? Level()->GetComponent<LevelBase>() : nullptr;
    }
    int Count(const std::string& line) const {
        int n = 0;
        for (const std::string& text : log.Texts())
            if (text == line) ++n;
        return n;
    }
    int OneShots(const std::string& clip) const {
        int n = 0;
        for (const auto& call : audio.Calls(platform::AudioCall::Kind::OneShot))
            if (call.clip == "Sounds/" + clip) ++n;
        return n;
    }
    // Plays the rewarded video on screen to its end and closes its end card.
    void WatchRewardedVideo() {
        RunFor(script().loadSeconds + script().videoSeconds + 0.3);
        if (auto close = BoundsOf("DemoAdCloseButton")) TapAt(close->Center());
        Step();
    }

    platform::HeadlessAudioDevice audio;
    platform::HeadlessHapticsDevice haptics;
    platform::TemplateCache cache;
    platform::Ref<UIManager> ui;
    platform::Ref<GameManager> game;
};
