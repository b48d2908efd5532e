/*
 * Puts the demo network's ads on screen in a test world and checks what they draw, where they lie
 * and what taps on them do. A test requests an ad through AdSdk, runs frames until the load time
 * has passed, takes the ad object from the RecordingListener, shows it and taps its parts by
 * object name. The ad's events come back as strings on the same listener, some of them a frame
 * after their cause, which is why a Step precedes most comparisons. ShowReward and ShowBanner do
 * the common part and clear the events, so later lists hold only what the test itself caused.
 */
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/i18n/device_language.hpp"
#include "platform/sdk/ads/ad_sdk.hpp"
#include "platform/sdk/ads/demo/demo_ad_catalog.hpp"
#include "platform/sdk/ads/demo/demo_banner_view.hpp"
#include "platform/sdk/ads/demo/demo_reward_video_view.hpp"
#include "platform/sdk/ads/demo/demo_splash_view.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/ui_factory.hpp"
#include "tests/platform/sdk/ads/demo/demo_ads_fixture.hpp"
#include "tests/platform/sdk/ads/recording_listener.hpp"

using platform::AdRequest;
using platform::AdSdk;
using platform::DemoPlayAgain;
using platform::PointerPhase;

namespace {

// The demo's ads on screen, driven through the network's own API and injected fingers.
class DemoAdViewsTest : public DemoAdsFixture {
  protected:
    // Done before any test body, so the tests can request ads at once.
    DemoAdViewsTest() {
        AdSdk::Init(platform::AdSdkConfig::Builder().SetUseMediation(true).Build());
    }
    // Disposes the ads handed to either listener while the base class's world still exists.
    ~DemoAdViewsTest() override {
        listener->DisposeAds();
        again->DisposeAds();
    }

    // Loads a reward video and shows it with its listeners attached, or returns null when the
    // listener got no ad. They are set before Show so that no event is missed; the one frame after
    // it delivers the queued show event, which is then cleared together with the load events.
    std::shared_ptr<platform::RewardVideoAd> ShowReward() {
        AdSdk::CreateAdLoader().LoadRewardVideoAd(AdRequest{}, listener, true);
        RunFor(script().loadSeconds + 0.1);
        auto ad = listener->reward;
        if (!ad) return nullptr;
        ad->SetInteractionListener(listener, true);
        ad->SetAgainInteractionListener(again, true);
        ad->SetPlayAgainController(listener, true);
        ad->Show();
        Step();
        listener->events.clear();
        return ad;
    }
    // Loads a banner and shows it, or returns null when none came. ShowAt gets a fixed position
    // that the strip on screen does not follow. Two frames pass before the events are cleared, so
    // that what loading and showing reported is not taken for the result of a later tap.
    std::shared_ptr<platform::ExpressBannerAd> ShowBanner(AdRequest request) {
        AdSdk::CreateAdLoader().LoadExpressBannerAd(request, listener, true);
        RunFor(script().loadSeconds + 0.1);
        auto ad = listener->banner;
        if (!ad) return nullptr;
        ad->SetInteractionListener(listener);
        ad->SetDislikeListener(listener);
        ad->ShowAt(0, 500);
        Step(2);
        listener->events.clear();
        return ad;
    }
    // A banner as the game asks for one on a 393 x 873 phone (at its pixel ratio): as wide as
    // the screen, 60 : 250.
    std::shared_ptr<platform::ExpressBannerAd> ShowPhoneBanner() {
        // The casts cut the fractions: 393 * 2.75 is 1080.75 and becomes 1080, 873 * 2.75 is
        // 2400.75 and becomes 2400. The density passed below is 2.75 * 160 = 440.
        const int width = static_cast<int>(393 * 2.75f), height = static_cast<int>(873 * 2.75f);
        backend.SetScreen({width,
                           height,
                           2.75f * 160,
                           {0, 0, static_cast<float>(width), static_cast<float>(height)}});
        Step();
        AdRequest request;
        request.expressWidth = 393;
        request.expressHeight = 94;
        return ShowBanner(request);
    }
    // Every text the frame draws.
    std::vector<std::string> DrawnTexts() const {
        std::vector<std::string> texts;
        // The draw list is the last frame's, so a caller must Step after a change before reading
        // it.
        for (const auto& command : world->drawList().commands)
            if (command.kind == platform::DrawKind::Text) texts.push_back(command.source);
        return texts;
    }

    std::shared_ptr<RecordingListener> listener = std::make_shared<RecordingListener>();
    // Gets the events of the second video only, apart from those of the first, so a test can tell
    // which of the two videos paid a reward.
    std::shared_ptr<RecordingListener> again = std::make_shared<RecordingListener>();
};

TEST_F(DemoAdViewsTest, EveryAdIsMarkedAsADemoAndItsButtonsLieOnTheScreen) {
    ShowReward();
    const auto texts = DrawnTexts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "DEMO AD"), texts.end());
    const auto screen = BoundsOf("DemoRewardVideoAd");
    ASSERT_TRUE(screen.has_value());
    for (const char* name : {"DemoAdCloseButton", "DemoAdCtaButton", "DemoAdCountdown"}) {
        SCOPED_TRACE(name);
        const auto bounds = BoundsOf(name);
        ASSERT_TRUE(bounds.has_value());
        // Two opposite corners inside the screen's rectangle mean that the whole button is inside.
        EXPECT_TRUE(screen->Contains({bounds->x, bounds->y}));
        EXPECT_TRUE(screen->Contains({bounds->x + bounds->width, bounds->y + bounds->height}));
    }
}

TEST_F(DemoAdViewsTest, RewardedVideoCountsDownPaysAtTheEndAndClosesByItsButton) {
    script().videoSeconds = 3;
    ShowReward();
    const auto countdown = [&] {
        return world->Find("DemoAdCountdown")->ComponentAt(0)->ShownText();
    };
    const auto start = countdown();
    // At 1.55 s of 3 the number has changed and nothing is reported yet; the second run ends at
    // 3.1 s, just past the end, where completion and reward must both have arrived.
    RunFor(script().videoSeconds / 2 + 0.05);
    EXPECT_NE(countdown(), start);
    EXPECT_TRUE(listener->events.empty());
    RunFor(script().videoSeconds / 2 + 0.05);
    EXPECT_EQ(listener->events,
              (std::vector<std::string>{"OnVideoComplete", "OnRewardArrived valid"}));
    ASSERT_TRUE(Tap("DemoAdCloseButton"));
    // The view is already gone when Tap returns, while the close event is looked for only after
    // one more frame.
    EXPECT_FALSE(Exists("DemoRewardVideoAd"));
    Step();
    EXPECT_EQ(listener->events.back(), "OnAdClose");
}

TEST_F(DemoAdViewsTest, ClosingARewardedVideoEarlySkipsItWithoutReward) {
    ShowReward();
    // Tapped with the video hardly begun, so the exact list below also proves that neither
    // OnVideoComplete nor a reward is sent.
    ASSERT_TRUE(Tap("DemoAdCloseButton"));
    Step();
    EXPECT_EQ(listener->events, (std::vector<std::string>{"OnVideoSkip", "OnAdClose"}));
}

TEST_F(DemoAdViewsTest, AFingerThatSlidesOffTheButtonDoesNotClick) {
    ShowReward();
    const auto bounds = *BoundsOf("DemoAdCloseButton");
    // Bounds are in world units but pointers are pushed in screen pixels, so both points go
    // through the camera first.
    const auto on = world->camera().WorldToScreenPoint({bounds.Center().x, bounds.Center().y, 0});
    const auto off = world->camera().WorldToScreenPoint({540, 960, 0});
    // The press begins on the button and is released at the middle of the ad. All three phases
    // carry the same pointer id, 9, which makes them one finger; a button that acted on Down alone
    // would close the ad here.
    world->input().PushPointer({9, PointerPhase::Down, {on.x, on.y}});
    world->input().PushPointer({9, PointerPhase::Move, {off.x, off.y}});
    world->input().PushPointer({9, PointerPhase::Up, {off.x, off.y}});
    Step(2);
    EXPECT_TRUE(Exists("DemoRewardVideoAd"));
    EXPECT_TRUE(listener->events.empty());
}

TEST_F(DemoAdViewsTest, PlayAgainOfferPlaysASecondVideoForTheAgainListener) {
    // With Offer the player answers by a tap, so tap names the button. With Accept and Decline the
    // script answers by itself after autoAnswerSeconds, and tap is null.
    const struct {
        DemoPlayAgain mode;
        const char* tap;  // the offer's button the player taps, if any
        bool secondVideo;
    } cases[] = {
        {DemoPlayAgain::Offer, "DemoAdPlayAgainAccept", true},
        {DemoPlayAgain::Offer, "DemoAdPlayAgainDecline", false},
        {DemoPlayAgain::Accept, nullptr, true},
        {DemoPlayAgain::Decline, nullptr, false},
    };
    // The app's answer allows the offer and names the reward. The number passed in becomes the
    // amount, so a call with 1 yields the text 1coins that is looked for on the offer below.
    listener->playAgainAnswer = [](int next) {
        return platform::PlayAgainAnswer{true, "coins", std::to_string(next)};
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.tap ? c.tap : "scripted") +
                     (c.secondVideo ? " accept" : " decline"));
        script().playAgain = c.mode;
        // ShowReward clears only the first listener's events, so this one's must be cleared here
        // or a declined pass would still see the second video of the pass before.
        again->events.clear();
        ShowReward();
        RunFor(script().videoSeconds + 0.1);
        // The app is asked only after the first video has ended, and the offer is on screen one
        // frame after that question.
        EXPECT_EQ(listener->events.back(), "GetPlayAgainCondition 1");
        Step();
        ASSERT_TRUE(Exists("DemoAdPlayAgainAccept"));
        const auto offer = world->Find("DemoAdPlayAgainAccept")->ComponentAt(0)->ShownText();
        EXPECT_NE(offer->find("1coins"), std::string::npos) << *offer;
        if (c.tap) {
            ASSERT_TRUE(Tap(c.tap));
        }
        // Long enough for the slowest case, in which the script waits autoAnswerSeconds and a
        // whole second video then plays. A tapped or declined offer is finished sooner.
        RunFor(script().autoAnswerSeconds + script().videoSeconds + 0.2);
        EXPECT_FALSE(Exists("DemoAdPlayAgainAccept"));
        ASSERT_TRUE(Tap("DemoAdCloseButton"));
        Step();
        const std::vector<std::string> secondEvents = {"OnAdShow", "OnVideoComplete",
                                                       "OnRewardArrived valid", "OnAdClose"};
        EXPECT_EQ(again->events, c.secondVideo ? secondEvents : std::vector<std::string>{});
        EXPECT_EQ(listener->events.back(), "OnAdClose");
        // The first listener keeps exactly one reward even when a second video was watched,
        // because the second reward goes to the other listener. ShowReward cleared its list at the
        // start of the pass, so the count covers this pass alone.
        EXPECT_EQ(
            std::count(listener->events.begin(), listener->events.end(), "OnRewardArrived valid"),
            1);
    }
}

TEST_F(DemoAdViewsTest, NoOfferWhenTheAppDoesNotAllowIt) {
    script().playAgain = DemoPlayAgain::Offer;
    // A default answer does not allow the offer. The script is set to Offer, so the app's answer
    // alone must be what prevents it.
    listener->playAgainAnswer = [](int) { return platform::PlayAgainAnswer{}; };
    ShowReward();
    RunFor(script().videoSeconds + 0.3);
    EXPECT_FALSE(Exists("DemoAdPlayAgainAccept"));
}

TEST_F(DemoAdViewsTest, BannerDocksInTheBottomBandUnderTheGameOnEveryPhone) {
    // Phones from small to tall (CSS px at their pixel ratio) and a desktop window; the
    // request is the game's: the screen's width in density-independent units, 60 : 250.
    struct Phone {
        const char* name;
        float cssWidth, cssHeight, ratio;
    };
    const Phone phones[] = {{"360 x 640", 360, 640, 3},
                            {"393 x 873", 393, 873, 2.75f},
                            {"430 x 932", 430, 932, 3},
                            {"desktop 1280 x 720", 1280, 720, 1},
                            {"landscape 873 x 393", 873, 393, 2.75f}};
    for (const Phone& phone : phones) {
        SCOPED_TRACE(phone.name);
        // Cut to whole pixels as a device reports them: 393 at a ratio of 2.75 gives 1080, while
        // 360 at 3 gives exactly 1080.
        const int width = static_cast<int>(phone.cssWidth * phone.ratio);
        const int height = static_cast<int>(phone.cssHeight * phone.ratio);
        backend.SetScreen({width,
                           height,
                           phone.ratio * 160,
                           {0, 0, static_cast<float>(width), static_cast<float>(height)}});
        Step();
        AdRequest request;
        request.expressWidth = static_cast<float>(static_cast<int>(phone.cssWidth));
        // Rounded down to a whole unit: a width of 393 gives 94.32 and so 94, a width of 360 gives
        // 86.4 and so 86.
        request.expressHeight =
            static_cast<float>(static_cast<int>(request.expressWidth / 250 * 60));
        const auto ad = ShowBanner(request);
        ASSERT_NE(ad, nullptr);
        // The position asked for is the ad's; the strip docks at the bottom all the same.
        EXPECT_EQ(ad->position(), (platform::Vec2{0, 500}));
        const auto strip = BoundsOf("DemoBannerAd");
        ASSERT_TRUE(strip.has_value());
        const platform::Camera& camera = world->camera();
        // Converted to screen pixels, where y is 0 at the bottom edge and grows upwards, so low is
        // the strip's lower left corner and high its upper right one.
        const platform::Vec3 low = camera.WorldToScreenPoint({strip->x, strip->y, 0});
        const platform::Vec3 high =
            camera.WorldToScreenPoint({strip->x + strip->width, strip->y + strip->height, 0});
        // On the screen's bottom edge, at most the band's height, never over the game's area.
        EXPECT_NEAR(low.y, 0, 0.5f);
        EXPECT_LE(high.y - low.y, camera.BottomBand().height + 0.5f);
        // In world units the game's area begins at y 0, so the strip has to end there and lie
        // wholly at negative y. The 0.01 only allows for float rounding.
        EXPECT_LE(strip->y + strip->height, 0.01f);
        EXPECT_GE(camera.ViewRect().y, camera.BottomBand().height - 0.5f);
        EXPECT_GE(low.x, -0.5f);
        EXPECT_LE(high.x, static_cast<float>(width) + 0.5f);
        // As wide as the game's column above it, in the request's shape: a wide window gets
        // no banner wider than the game.
        const platform::Rect view = camera.ViewRect();
        EXPECT_NEAR(low.x, view.x, 1);
        EXPECT_NEAR(high.x - low.x, view.width, 1);
        // Height over width has to match the request, 94 / 393 or about 0.239 on the second phone,
        // however far the strip was scaled to fit the column.
        EXPECT_NEAR((high.y - low.y) / (high.x - low.x),
                    request.expressHeight / request.expressWidth, 0.01f);
        // Where the game takes the screen's whole width, the banner has its requested size.
        if (view.width >= static_cast<float>(width) - 1) {
            // Requested units times the pixel ratio: 94 * 2.75 is 258.5 pixels, with one pixel
            // left for rounding.
            EXPECT_NEAR(high.y - low.y, request.expressHeight * phone.ratio, 1);
        }
        // The close mark and the call to action lie on the strip, each at least 44 CSS px,
        // the mark right of the button and clear of it.
        const auto mark = BoundsOf("DemoBannerCloseMark");
        const auto cta = BoundsOf("DemoAdCtaButton");
        ASSERT_TRUE(mark.has_value());
        ASSERT_TRUE(cta.has_value());
        // Scale is pixels per world unit and ratio is pixels per CSS px, so their quotient turns
        // world sizes into CSS px for the finger-size checks.
        const float cssPerUnit = camera.Scale() / phone.ratio;
        for (const platform::Rect& button : {*mark, *cta}) {
            EXPECT_TRUE(strip->Contains(button.Center()));
            EXPECT_GE(button.height * cssPerUnit, 44 - 0.01f);
            EXPECT_GE(button.width * cssPerUnit, 44 - 0.01f);
        }
        EXPECT_LE(cta->x + cta->width, mark->x + 0.01f);
        // The next phone starts without a banner, so the lookups by name there cannot find this
        // one.
        listener->DisposeAds();
        Step(2);
    }
}

TEST_F(DemoAdViewsTest, TheBannerBandIsKeptFromTheRequestUntilTheBannerLeaves) {
    // Nothing is reserved until a banner is asked for; without this check a band left standing
    // would pass the next ones.
    EXPECT_EQ(world->camera().BottomBand().height, 0);
    AdRequest request;
    request.expressWidth = 392;
    request.expressHeight = 94;
    AdSdk::CreateAdLoader().LoadExpressBannerAd(request, listener, true);
    // Reserved at once, before the banner has loaded: the game does not move when it shows.
    EXPECT_FLOAT_EQ(world->camera().bottomBandDp(), 94);
    RunFor(script().loadSeconds + 0.1);
    ASSERT_NE(listener->banner, nullptr);
    listener->banner->SetDislikeListener(listener);
    listener->banner->ShowAt(0, 500);
    Step(2);
    EXPECT_FLOAT_EQ(world->camera().bottomBandDp(), 94);
    // The player's way to remove the banner: the close mark opens the dislike dialog and a reason
    // in it closes both. The band must be given back after that, just as after a failed load.
    ASSERT_TRUE(Tap("DemoBannerCloseMark"));
    ASSERT_TRUE(Tap("DemoDislikeReason1"));
    Step(2);
    EXPECT_FALSE(Exists("DemoBannerAd"));
    EXPECT_EQ(world->camera().bottomBandDp(), 0);
}

TEST_F(DemoAdViewsTest, AFailedBannerLoadLetsTheBandGo) {
    script().bannerLoad = platform::DemoLoadResult::NoFill;
    AdRequest request;
    // Only the height is set, and that is what the band is measured by: 94 in the request is 94 in
    // bottomBandDp.
    request.expressHeight = 94;
    AdSdk::CreateAdLoader().LoadExpressBannerAd(request, listener, true);
    EXPECT_FLOAT_EQ(world->camera().bottomBandDp(), 94);
    RunFor(script().loadSeconds + 0.1);
    EXPECT_EQ(listener->banner, nullptr);
    // No ad object exists after a failed load, so there is nothing the game could dispose to free
    // the band; the network has to let it go by itself.
    EXPECT_EQ(world->camera().bottomBandDp(), 0);
}

TEST_F(DemoAdViewsTest, ATapOnAFullScreenVideoOverTheBannerIsNoBannerClick) {
    const auto banner = ShowPhoneBanner();
    ASSERT_NE(banner, nullptr);
    const platform::Vec2 onBanner = BoundsOf("DemoBannerAd")->Center();
    // Proves first that this point reaches the banner. Without it, the zero clicks counted under
    // the video could simply mean a tap that missed.
    TapAt(onBanner);
    Step(2);
    ASSERT_EQ(std::count(listener->events.begin(), listener->events.end(), "OnAdClicked"), 1)
        << "a tap on the banner alone is a click";
    listener->events.clear();
    AdSdk::CreateAdLoader().LoadFullScreenVideoAd(AdRequest{}, listener, true);
    RunFor(script().loadSeconds + 0.1);
    ASSERT_NE(listener->fullScreen, nullptr);
    listener->fullScreen->Show();
    Step(2);
    // The load events are dropped, and from here on only the second tap at the same point can add
    // to the list.
    listener->events.clear();
    TapAt(onBanner);
    Step(2);
    EXPECT_EQ(std::count(listener->events.begin(), listener->events.end(), "OnAdClicked"), 0);
}

// The banner lies beside the game's area, under the game: a modal's dimming, drawn over
// the whole screen, is drawn over the banner too and takes the taps on it. Full-screen ads
// stay above both.
TEST_F(DemoAdViewsTest, TheGamesModalDimmingCoversTheBannerAndTakesItsTaps) {
    const auto banner = ShowPhoneBanner();
    ASSERT_NE(banner, nullptr);
    // The panel's own 1080 by 1920 is the size of the game's area. The banner lies outside that
    // area, so the panel reaches it only through fillsScreen.
    platform::Image* dimming =
        platform::ui::CreatePanel(*world, nullptr, "Dimming", {1080, 1920}, {0, 0, 0, 0.5f}, 0);
    dimming->fillsScreen = true;
    Step();
    // Gives the index of the first draw command that matches, or -1. Commands are drawn in list
    // order, so a higher index lies on top of a lower one.
    const auto drawnAt = [this](const auto& isIt) {
        const auto& commands = world->drawList().commands;
        for (std::size_t i = 0; i < commands.size(); ++i)
            if (isIt(commands[i])) return static_cast<long>(i);
        return -1L;
    };
    const long bannerAt = drawnAt([](const platform::DrawCommand& c) {
        return c.kind == platform::DrawKind::Text && c.source == "DEMO AD";
    });
    const long dimmingAt = drawnAt([](const platform::DrawCommand& c) {
        return c.kind == platform::DrawKind::Rect && c.overBars && c.color.a == 0.5f;
    });
    // Both must have been found before they are compared: with -1 for a banner that was not drawn,
    // the less-than below would pass for nothing.
    ASSERT_GE(bannerAt, 0);
    ASSERT_GE(dimmingAt, 0);
    EXPECT_LT(bannerAt, dimmingAt) << "the banner is drawn under the dimming";

    const platform::Vec2 onBanner = BoundsOf("DemoBannerAd")->Center();
    TapAt(onBanner);
    Step(2);
    EXPECT_EQ(std::count(listener->events.begin(), listener->events.end(), "OnAdClicked"), 0);

    // With the dimming switched off the same point clicks again, which shows that it was the
    // dimming that took the first tap. The events are not cleared in between, so the total of 1 is
    // this tap alone.
    dimming->gameObject().SetActive(false);
    TapAt(onBanner);
    Step(2);
    EXPECT_EQ(std::count(listener->events.begin(), listener->events.end(), "OnAdClicked"), 1);

    // A full-screen video goes over the banner and the game alike.
    AdSdk::CreateAdLoader().LoadFullScreenVideoAd(AdRequest{}, listener, true);
    RunFor(script().loadSeconds + 0.1);
    ASSERT_NE(listener->fullScreen, nullptr);
    listener->fullScreen->Show();
    Step(2);
    // Switched on again after the video is up, so the video has to stay on top even of something
    // that appeared later.
    dimming->gameObject().SetActive(true);
    Step();
    // The video's background is recognised by its colour and the dimming by its alpha of 0.5.
    const long videoAt = drawnAt([](const platform::DrawCommand& c) {
        return c.kind == platform::DrawKind::Rect && c.overBars &&
               c.color == platform::Color::Hex(0x101218);
    });
    ASSERT_GE(videoAt, 0);
    EXPECT_GT(videoAt, drawnAt([](const platform::DrawCommand& c) {
                  return c.kind == platform::DrawKind::Rect && c.overBars && c.color.a == 0.5f;
              }));
}

TEST_F(DemoAdViewsTest, BannerCloseMarkOpensTheDislikeDialogAndAReasonRemovesTheBanner) {
    const auto banner = ShowBanner({});
    ASSERT_NE(banner, nullptr);
    ASSERT_TRUE(Tap("DemoBannerCloseMark"));
    Step();
    EXPECT_EQ(listener->events, std::vector<std::string>{"OnShow"});
    EXPECT_TRUE(Exists("DemoDislikeDialog"));
    // The dialog is modal: a tap on the banner behind it is no click.
    TapAt(BoundsOf("DemoBannerAd")->Center());
    // Reasons are named from 1 but reported from 0, so the third row arrives as OnSelected 2. The
    // exact list that follows also shows that the tap on the covered banner added no click.
    ASSERT_TRUE(Tap("DemoDislikeReason3"));
    Step();
    EXPECT_EQ(listener->events, (std::vector<std::string>{"OnShow", "OnSelected 2", "OnAdClose"}));
    EXPECT_FALSE(Exists("DemoBannerAd"));
    EXPECT_FALSE(Exists("DemoDislikeDialog"));
}

// The banner's call to action does what the other ads' do: a click, then the pretend download
// of the product to the download listener; the button then offers to open what it installed.
// One tap is one click.
TEST_F(DemoAdViewsTest, TheBannersCallToActionClicksAndInstallsTheProduct) {
    const auto banner = ShowPhoneBanner();
    ASSERT_NE(banner, nullptr);
    banner->SetDownloadListener(listener, true);
    const auto label = [this] {
        return world->Find("DemoAdCtaButton")->ComponentAt(0)->ShownText();
    };
    // Checked before it is dereferenced, because ShownText may return nothing.
    ASSERT_TRUE(label().has_value());
    EXPECT_EQ(*label(), banner->product().callToAction.In(false));
    ASSERT_TRUE(Tap("DemoAdCtaButton"));
    Step();
    // The whole list is compared, so a tap that counted twice would show as a second OnAdClicked.
    // The click comes first and the download steps follow in their order, all within this one
    // frame.
    EXPECT_EQ(listener->events,
              (std::vector<std::string>{"OnAdClicked", "OnIdle", "OnDownloadActive",
                                        "OnDownloadFinished", "OnInstalled"}));
    EXPECT_EQ(label(), "Open");
    EXPECT_TRUE(Exists("DemoBannerAd"));
}

// The dislike dialog's rows take a finger each, one under the other, on a small phone (where
// a finger's 44 CSS px are more than the rows' drawn height), a common one and a turned one.
TEST_F(DemoAdViewsTest, TheDislikeRowsAreFingerHighAndClearOfEachOther) {
    struct Phone {
        const char* name;
        float cssWidth, cssHeight, ratio;
    };
    for (const Phone& phone : {Phone{"360 x 640", 360, 640, 3}, Phone{"393 x 873", 393, 873, 2.75f},
                               Phone{"landscape 873 x 393", 873, 393, 2.75f}}) {
        SCOPED_TRACE(phone.name);
        const int width = static_cast<int>(phone.cssWidth * phone.ratio);
        const int height = static_cast<int>(phone.cssHeight * phone.ratio);
        backend.SetScreen({width,
                           height,
                           phone.ratio * 160,
                           {0, 0, static_cast<float>(width), static_cast<float>(height)}});
        Step();
        AdRequest request;
        request.expressWidth = phone.cssWidth;
        // The same 60 to 250 shape, cut to a whole number: 86 for the 360 wide phone, 94 for 393
        // and 209 for 873.
        request.expressHeight = static_cast<float>(static_cast<int>(phone.cssWidth / 250 * 60));
        ASSERT_NE(ShowBanner(request), nullptr);
        ASSERT_TRUE(Tap("DemoBannerCloseMark"));
        Step();
        const auto panel = BoundsOf("DemoDislikeDialog");
        ASSERT_TRUE(panel.has_value());
        const float cssPerUnit = world->camera().Scale() / phone.ratio;
        // Holds the row checked just before and is empty for the first, which has no row above it.
        // The names therefore have to stand in their order from top to bottom.
        std::optional<platform::Rect> above;
        for (const char* name : {"DemoDislikeReason1", "DemoDislikeReason2", "DemoDislikeReason3",
                                 "DemoDislikeReason4", "DemoDislikeCancel"}) {
            SCOPED_TRACE(name);
            const auto row = BoundsOf(name);
            ASSERT_TRUE(row.has_value());
            EXPECT_GE(row->height * cssPerUnit, 44 - 0.01f);
            EXPECT_GE(row->y, panel->y - 0.01f);
            EXPECT_LE(row->y + row->height, panel->y + panel->height + 0.01f);
            if (above) {
                // World y grows upwards, so this row's top edge may at most touch the bottom edge
                // of the row above.
                EXPECT_LE(row->y + row->height, above->y + 0.01f) << "overlaps the row above";
            }
            above = row;
        }
        // The screen shows the whole panel.
        const platform::Rect screen = world->camera().ScreenInWorld();
        EXPECT_GE(panel->y, screen.y);
        EXPECT_LE(panel->y + panel->height, screen.y + screen.height);
        // Closes the dialog by its own button; the banner stays until DisposeAds, and both are
        // gone before the next phone.
        ASSERT_TRUE(Tap("DemoDislikeCancel"));
        listener->DisposeAds();
        Step(2);
    }
}

TEST_F(DemoAdViewsTest, TheNetworkTellsWhichPointsItsAdsCover) {
    const auto banner = ShowBanner({});
    ASSERT_NE(banner, nullptr);
    const auto strip = *BoundsOf("DemoBannerAd");
    const platform::Vec2 onBanner = strip.Center();
    // Ten world units under the strip's lower edge, to show that only the ad itself counts and not
    // everything near it.
    const platform::Vec2 belowBanner{strip.Center().x, strip.y - 10};
    EXPECT_TRUE(network().Covers(onBanner));
    EXPECT_FALSE(network().Covers(belowBanner));
    ASSERT_TRUE(Tap("DemoBannerCloseMark"));  // the modal dialog covers the screen's middle
    EXPECT_TRUE(network().Covers({540, 960}));
    // Removes banner and dialog together, so the point under the former strip must be free at
    // once, without a frame in between.
    banner->Dispose();
    EXPECT_FALSE(network().Covers(onBanner));
}

TEST_F(DemoAdViewsTest, DisposingABannerTakesItsDialogWithIt) {
    const auto banner = ShowBanner({});
    ASSERT_NE(banner, nullptr);
    ASSERT_TRUE(Tap("DemoBannerCloseMark"));
    // Called while the dialog is open. No Step follows, so both objects have to be gone when
    // Dispose returns, and no dialog is left to act on a banner that no longer exists.
    banner->Dispose();
    EXPECT_FALSE(Exists("DemoBannerAd"));
    EXPECT_FALSE(Exists("DemoDislikeDialog"));
}

TEST_F(DemoAdViewsTest, SplashSkipButtonCountsDownAndClosesIt) {
    AdSdk::CreateAdLoader().LoadSplashAd(AdRequest{}, listener, 3500, true);
    RunFor(script().loadSeconds + 0.1);
    ASSERT_NE(listener->splash, nullptr);
    // Set before Show, so that the will-show and did-show events are recorded too.
    listener->splash->SetInteractionListener(listener, true);
    listener->splash->Show();
    Step();
    const auto label = world->Find("DemoAdSkipButton")->ComponentAt(0)->ShownText();
    ASSERT_TRUE(label.has_value());
    EXPECT_NE(label->find("Skip"), std::string::npos);
    ASSERT_TRUE(Tap("DemoAdSkipButton"));
    Step();
    // Nothing was cleared in this test, so the list is the splash's whole course from load to
    // close. The two load events come first, then the two show events, then the close that the tap
    // caused.
    EXPECT_EQ(listener->events,
              (std::vector<std::string>{"OnSplashLoadSuccess", "OnSplashRenderSuccess",
                                        "OnAdWillShow", "OnAdDidShow", "OnAdClose 1"}));
    EXPECT_FALSE(Exists("DemoSplashAd"));
}

// The ads' words follow the game's language (here the device's, as no localization service
// runs): the splash's skip button, call to action, product and badge, in Chinese or English.
TEST_F(DemoAdViewsTest, TheSplashSpeaksTheGamesLanguage) {
    struct Case {
        const char* device;
        const char* skip;
        const char* badge;
        bool chineseTitle;
    };
    const Case cases[] = {{"zh-CN", "跳过", "演示广告", true}, {"en-US", "Skip", "DEMO AD", false}};
    // A destructor is used because a failing ASSERT returns from the test early; the language
    // setting would otherwise stay changed for the tests that follow.
    struct DeviceLanguageBack {
        ~DeviceLanguageBack() { platform::SetDeviceLanguage(""); }
    } back;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.device);
        platform::SetDeviceLanguage(c.device);
        // Forgets the splash of the pass before, so that the check after loading can only be met
        // by a new one in the new language.
        listener->splash = nullptr;
        AdSdk::CreateAdLoader().LoadSplashAd(AdRequest{}, listener, 3500, true);
        RunFor(script().loadSeconds + 0.1);
        ASSERT_NE(listener->splash, nullptr);
        listener->splash->Show();
        Step();
        const auto skip = world->Find("DemoAdSkipButton")->ComponentAt(0)->ShownText();
        ASSERT_TRUE(skip.has_value());
        // Searching backwards from position 0 finds only a match at the very start, which tests
        // for a prefix. The label goes on after the word, so comparing for equality would fail.
        EXPECT_EQ(skip->rfind(c.skip, 0), 0u) << *skip;
        const std::vector<std::string> texts = DrawnTexts();
        EXPECT_NE(std::find(texts.begin(), texts.end(), c.badge), texts.end());
        const std::string title = world->Find("DemoSplashAd")
                                      ->GetComponent<platform::DemoSplashView>()
                                      ->ShownText()
                                      .value_or("");
        // Chinese characters start with UTF-8 lead bytes from 0xe4 up.
        const bool chineseTitle = std::any_of(title.begin(), title.end(), [](char ch) {
            // The cast is needed where char is signed: a byte such as 0xe4 would then be negative
            // and never reach the limit.
            return static_cast<unsigned char>(ch) >= 0xe4;
        });
        EXPECT_EQ(chineseTitle, c.chineseTitle) << title;
        ASSERT_TRUE(Tap("DemoAdSkipButton"));
        Step();
        // The next pass looks the button and the view up by name, so this splash must be gone by
        // then.
        listener->splash->Dispose();
    }
}

// On the network's own timings (no script), a splash asked for is on screen within half a
// second: a new player does not wait for it before signing in.
TEST_F(DemoAdViewsTest, OnItsDefaultsTheNetworkHasASplashOnScreenWithinHalfASecond) {
    // Replaces the fixture's script, whose timings may differ from the defaults this test is
    // about.
    script() = platform::DemoAdScript{};
    AdSdk::CreateAdLoader().LoadSplashAd(AdRequest{}, listener, 3500, true);
    double waited = 0;
    // Counts frames until the splash has arrived. The limit of 2 s ends the loop if it never does,
    // and the check after it then fails the test.
    while (!listener->splash && waited < 2) {
        Step();
        waited += FrameSeconds;
    }
    ASSERT_NE(listener->splash, nullptr);
    listener->splash->Show();
    Step();
    EXPECT_TRUE(Exists("DemoSplashAd"));
    // One more frame is added for the Step after Show, as the half second includes putting the
    // splash on screen.
    EXPECT_LE(waited + FrameSeconds, 0.5);
}

TEST_F(DemoAdViewsTest, FullScreenCallToActionReportsAClickAndAPretendDownload) {
    AdSdk::CreateAdLoader().LoadFullScreenVideoAd(AdRequest{}, listener, true);
    RunFor(script().loadSeconds + 0.1);
    ASSERT_NE(listener->fullScreen, nullptr);
    // One object listens for both the click and the download, so a single list shows their order
    // across the two.
    listener->fullScreen->SetInteractionListener(listener, true);
    listener->fullScreen->SetDownloadListener(listener, true);
    listener->fullScreen->Show();
    Step();
    listener->events.clear();
    ASSERT_TRUE(Tap("DemoAdCtaButton"));
    Step();
    EXPECT_EQ(listener->events,
              (std::vector<std::string>{"OnAdVideoBarClick", "OnIdle", "OnDownloadActive",
                                        "OnDownloadFinished", "OnInstalled"}));
    // A click leaves the ad open; the player still has to close it.
    EXPECT_TRUE(Exists("DemoFullScreenVideoAd"));
}

TEST_F(DemoAdViewsTest, AnAdShowsOnce) {
    const auto ad = ShowReward();
    ASSERT_NE(ad, nullptr);
    // The second Show on an ad already shown must neither report a show again nor restart it; one
    // warning is the only trace. Exactly one also means that loading and showing it the first time
    // warned of nothing.
    ad->Show();
    Step();
    EXPECT_TRUE(listener->events.empty());
    EXPECT_EQ(log.Texts(platform::LogLevel::Warning).size(), 1u);
}

}  // namespace

namespace {

TEST_F(DemoAdViewsTest, TapsOnAnAdNeverPressTheGameButtonsUnderIt) {
    platform::Button* under = platform::ui::CreateButton(*world, nullptr, "GameButton", "Play");
    int clicks = 0;
    under->onClick.AddListener([&clicks] { ++clicks; });
    Step();
    const auto buttonBounds = BoundsOf("GameButton");
    ASSERT_TRUE(buttonBounds.has_value());
    // The button has to work at this very point first, otherwise the unchanged count at the end
    // would prove nothing.
    TapAt(buttonBounds->Center());
    Step(2);
    ASSERT_EQ(clicks, 1);  // reachable while no ad is shown

    ASSERT_NE(ShowReward(), nullptr);
    // The same point again, now under the video: the count stays at 1 because the ad takes the
    // tap.
    TapAt(buttonBounds->Center());
    Step(2);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
