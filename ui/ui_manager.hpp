#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/vec3.hpp"

#include "core/singleton.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/ref.hpp"
#include "platform/engine/template.hpp"

namespace platform {
class Button;
class Localization;
class LocalizationToken;
class LocalizedText;
class Text;
class Toggle;
class TooltipTrigger;
class UiAnimation;
class View;
}  // namespace platform

class CoinPool;
class FloatingAmount;

// The play screen: references to its views, buttons and labels (all supplied by the play
// scene), the button bindings to the game flow, and the operations that switch between home
// and play, open and close the success view, lock and unlock the hints on screen and keep the
// labels up to date; the hint purchase and the rewarded-video offers; the level-select pages.
//
// Unlike the other managers, a destroyed UIManager does not stop UIManager::Instance(): a
// later call creates a bare "(Singleton) UIManager" without any scene reference.
//
// A reference the scene does not supply skips only the step that needs it, silently, so a
// screen that leaves out a control (the hint panel, the coin offer) still works.
class UIManager : public Singleton<UIManager> {
    PLATFORM_COMPONENT(UIManager, Singleton<UIManager>)
  public:
    // Kinds of rewarded video: which one is being paid.
    enum class RewardAdType : int { Currency = 0, Tip = 1, Remedy = 2, Error = 3 };
    // What the player tried to pay for.
    enum class Purchase { Skip, Hint };

    // Keys of the messages of the notice bubble.
    static constexpr const char* NotEnoughCoinsNotice = "NotEnoughCoins";
    static constexpr const char* NoVideoNotice = "NoVideoNow";
    static constexpr const char* VideoFailedNotice = "VideoFailed";
    static constexpr const char* WatchToEndHintNotice = "WatchToEndHint";
    static constexpr const char* WatchToEndCoinsNotice = "WatchToEndCoins";
    static constexpr const char* WatchToEndRewardNotice = "WatchToEndReward";

    // Seconds of real time between a home/play switch and the bars coming back with the
    // buttons of the new mode.
    static constexpr float ModeSwitchDelay = 0.5f;
    // Seconds of the price labels' colour change.
    static constexpr float PriceColorSeconds = 0.2f;
    // Seconds of real time a hint-2 or make-up request ignores the next one.
    static constexpr float VideoDebounceSeconds = 2.0f;
    // Seconds of real time between the hint video's reward and hint 2 on screen.
    static constexpr float TipRevealDelay = 0.02f;
    // The level label's key on the closing page, which has no riddle number.
    static constexpr const char* ClosingPageLabel = "ClosingPageLabel";
    // The success view's next button reads this key when what follows is the closing page,
    // not another riddle.
    static constexpr const char* FinishLabel = "Finish";
    // The play button's key while it resumes a level past the first ("Continue · Level N",
    // with the level label's token).
    static constexpr const char* ContinueLabel = "ContinueLevel";

    // --- Scene references, in the scene's order ---
    platform::Ref<platform::Button> playButton;         // click: GameManager.StartGame
    platform::Ref<platform::Button> settingsButton;     // opens the settings (scene)
    platform::Ref<platform::Button> levelSelectButton;  // opens the level select (scene)
    platform::Ref<platform::Button> signInButton;       // opens the sign-in (scene); home only
    platform::Ref<platform::Button> adButton;           // coins for a video
    platform::Ref<platform::Button> skipButton;         // click: OnSkipLevelButtonClicked
    platform::Ref<platform::Button> tooltipButton;      // opens the hint panel; play only
    platform::Ref<platform::View> settingView;
    platform::Ref<platform::Toggle> musicToggle;
    platform::Ref<platform::Toggle> musicEffectToggle;
    platform::Ref<platform::Toggle> vibrationToggle;
    platform::Ref<platform::Button> homeButton;  // click: ShowHome(true); play only
    platform::Ref<platform::View> playView;
    platform::Ref<platform::GameObject> areaLvObject;    // shown only in play mode
    platform::TemplateRef correctPrefab;                 // the correct mark
    platform::TemplateRef wrongPrefab;                   // the wrong mark
    platform::Ref<platform::LocalizedText> game_LvText;  // level label, through lvToken
    platform::Ref<platform::Text> game_CoinText;
    platform::Ref<platform::Text> skipButtonText;        // the skip price
    platform::Ref<platform::Text> titleText;             // carries a LocalizedText
    platform::Ref<platform::GameObject> levelTransform;  // play area: parent of the level
    platform::Ref<platform::GameObject> tipDefault1;     // shown while hint 1 is locked
    platform::Ref<platform::GameObject> tipDefault2;     // shown while hint 2 is locked
    platform::Ref<platform::GameObject> titleObject;     // the riddle title; levels may hide it
    platform::Ref<platform::TooltipTrigger> errorPopup;  // shown by the debug key T
    platform::Ref<platform::Localization> localization;
    // Set at creation from titleText, tipText1, tipText2 and summaryText.
    platform::Ref<platform::LocalizedText> titleTransition;
    platform::Ref<platform::LocalizedText> tipTransition1;
    platform::Ref<platform::LocalizedText> tipTransition2;
    platform::Ref<platform::LocalizedText> summaryTransition;
    platform::Ref<platform::Text> checkIn_CoinText;
    platform::Ref<platform::View> signInView;
    platform::Ref<platform::View> levelView;
    std::vector<platform::Ref<platform::View>> levelSelectViews;  // pages, in order
    platform::Ref<platform::Button> leftButton;
    platform::Ref<platform::Button> rightButton;
    platform::Ref<platform::View> tipsContainer;  // the hint panel
    // Hint buttons: children 1 and 2 are the offer marks shown while locked, child 3 the
    // mark shown once unlocked; child 0 is left alone.
    platform::Ref<platform::Button> tipButton1;
    platform::Ref<platform::Button> tipButton2;
    platform::Ref<platform::Text> tipText1;       // carries a LocalizedText
    platform::Ref<platform::Text> tipText2;       // carries a LocalizedText
    platform::Ref<platform::Text> tipButtonText;  // the hint-1 price
    platform::Ref<platform::View> homeView;
    platform::Ref<platform::View> layoutTopContainer;
    platform::Ref<platform::View> layoutBottomContainer;
    platform::Ref<platform::UiAnimation> home_CoinAnimator;  // "not enough coins"
    platform::Ref<platform::LocalizationToken> lvToken;      // level number in the label
    platform::Ref<platform::Text> home_CoinText;
    platform::Ref<platform::Button> nextButton;  // click: GameManager.EnterNextLevel
    platform::Ref<platform::View> successView;
    platform::Ref<platform::Text> summaryText;  // carries a LocalizedText
    platform::Ref<platform::LocalizationToken> lv23Token;
    // The coin flight of every coin reward, and the counter's coin it flies to. Without
    // them the labels change at once.
    platform::Ref<CoinPool> coinPool;
    platform::Ref<platform::GameObject> coinTarget;
    // Short messages for the player (not enough coins, no video): the bubble's trigger and
    // its label, whose key each message sets.
    platform::Ref<platform::TooltipTrigger> notice;
    platform::Ref<platform::LocalizedText> noticeText;
    // The bubble's pointer at the coin button, shown with the not-enough-coins message only.
    platform::Ref<platform::GameObject> noticeArrow;
    // "+40" / "−25" rising at the coin counter whenever the balance on show changes.
    platform::Ref<FloatingAmount> coinDelta;
    // Played when a price cannot be paid: the skip price, the hint-1 price, and the coin
    // button offering a video instead.
    platform::Ref<platform::UiAnimation> skipPriceAnimator;
    platform::Ref<platform::UiAnimation> tipPriceAnimator;
    platform::Ref<platform::UiAnimation> adButtonAnimator;
    // The play button's label: its scene key, or ContinueLabel while it resumes a level.
    platform::Ref<platform::LocalizedText> playButtonLabel;

    // --- State set by code ---
    RewardAdType currentRewardAdType = RewardAdType::Currency;
    bool isGetTip = false;    // hint 1 bought on the current level
    bool isClicked = false;   // debounce of the hint-2 and make-up videos
    int selectViewIndex = 0;  // level-select page on show

    // Creation hook: binds the buttons to the game flow, finds the localized texts, then
    // prepares the panels (play-mode controls hidden, the animated views' objects active,
    // the first level-select page current).
    void Awake() override;
    // The debug key: T on a hardware keyboard shows errorPopup's tooltip.
    void Update() override;
    // Does nothing, so that UIManager::Instance() still answers after the screen is gone.
    void OnDestroy() override;

    // Home view (true) or play view (false). The bars hide at once and come back
    // ModeSwitchDelay later (real time) with the controls of the new mode (the skip and hint
    // buttons only on a level with a riddle); a later switch does not cancel the pending one.
    // Closes the settings view.
    void ShowHome(bool isShow);
    // Opens (true) or closes (false) the success view over the play view; closing it shows
    // the skip and hint buttons unless the closing page is next. Opening it labels the next
    // button FinishLabel when the closing page is next, its own key otherwise.
    void ShowSuccess(bool isShow);
    // Shows `level` in the level label; for the closing page (the last registered level)
    // the label reads ClosingPageLabel instead. The play button then offers to continue
    // `level` when it is past the first and not the closing page. While the success view is
    // up the label keeps naming the level solved beneath it: the new number shows when the
    // view goes (ShowSuccess(false), ShowHome, or a later call once it is going).
    void UpdateLevelInfo(int level);
    // Shows Data.Coins in the three coin labels (and the change since the balance last shown
    // rising at the counter, coinDelta); turns the skip price red below
    // Data::SkipLevelCost and the hint price red below Data::TipsCost (white otherwise),
    // over PriceColorSeconds.
    void UpdateCoinsInfo();
    // The level's texts: keys Title_N, Hint1_N, Hint2_N and Summary_N.
    void SetUIText(int levelNumber);
    // Shows the popup "ErrorPopup" of the scene's popup catalogue.
    void ShowErrorTip();
    // The error-chance rule's last step: a full-screen video (not waited for), then fresh
    // chances with the video marked as shown for this level.
    void ShowErrorAdVideo();
    // Locks both hints on screen (placeholders shown, texts hidden, buttons interactable
    // with their offer marks) and clears isGetTip. Runs after every level load.
    void ResetTips();
    // Makes both hint buttons refuse taps until the next ResetTips. A load calls it at once:
    // until the new level's texts arrive, the panel still holds the old level's hints, and
    // a hint bought then would be locked again (its coins lost) by the load's ResetTips.
    void HoldTipsUntilReset();
    // Opens the privacy-policy page (build setting "privacyPolicyUrl") in the browser.
    void OpenPrivacyPolicy();
    // Do nothing: the scene opens those views from the buttons' own configuration.
    void ShowLevelSelect();
    void ShowSignIn();
    // The skip button's listener: GameManager.SkipCurrentLevel. A level may take this
    // exact pair off the skip button and put it back.
    void OnSkipLevelButtonClicked();

    // The hint button: opens the hint panel, except on the last registered level (the closing
    // page), which has no hints.
    void ShowTips();
    // A hint button. 1: buys hint 1 for Data::TipsCost coins once per level (without enough
    // coins the coin counter's attention animation plays). Any other number: asks for the
    // hint video, ignoring further taps for VideoDebounceSeconds.
    void OnTipButtonClick(int tipNumber);
    // The coin button's listener: a rewarded video that pays Data::AdRewardAdd coins. A level
    // may take this exact pair off the coin button and put it back.
    void ShowAdRewardCurrency();
    // A rewarded video that unlocks hint 2 TipRevealDelay after its reward.
    void ShowAdRewardTips();
    // A rewarded video that pays the sign-in day last asked for (SignInManager); ignored
    // within VideoDebounceSeconds of the previous hint-2 or make-up request.
    void ShowAdRewardRemedy();
    // Shows the amount just paid flying from `from` (world position) to the coin counter;
    // the coin labels change when the last coin arrives (at once without a coin flight).
    // While a rewarded video covers the game the flight waits for it to close.
    void ShowCoinFlight(int amount, platform::Vec3 from);

    // The price of `what` cannot be paid: the coin counter's attention animation, the price
    // shakes, the coin button pulses and the notice offers the coin video.
    void ShowNotEnoughCoins(Purchase what);
    // Shows the notice bubble with the translation of `key` (replacing a message on show),
    // pointing at the coin button when `atCoinButton`; while a rewarded video covers the game,
    // once it has closed.
    void ShowNotice(const std::string& key, bool atCoinButton = false);

    // The level-select arrows: the next or previous page, with the pages' animations. Past
    // either end the "error" sound plays and nothing changes.
    void OnRightButtonClick();
    void OnLeftButtonClick();

  private:
    friend class UIManagerAccess;  // tests reach the hint display directly

    // Binds the play screen's buttons to the game flow, once.
    void BindButtons();
    void PreparePanels();
    // The skip and hint buttons: shown in play mode, except on the closing page, where
    // neither has anything to do.
    void ShowRiddleControls(bool inPlay);
    // True while Data::LevelIndex() is the closing page (the last registered level).
    bool OnClosingPage() const;
    // Unlocks hint 1 or 2 on screen; any other index does nothing.
    void ShowTips(int index);
    // Pays for the rewarded video just watched, by currentRewardAdType.
    void HandleRewardAdClosed();
    // For an ad network that reports availability; nothing calls them.
    void EnableRewardedAdButton();
    void DisableRewardedAdButton();
    // Asks for a rewarded video whose reward runs `onReward` once, however many times the
    // network reports it. A video that brings no reward pays nothing and tells the player
    // why: none to show now, it failed, or (`closedEarlyNotice`) it was closed before the end.
    void PlayRewardVideo(void (*onReward)(UIManager&), const char* closedEarlyNotice);
    // Shows page selectViewIndex of the level select and hides the others.
    void ShowSelectedPage();
    void StartCoinFlight(int amount, platform::Vec3 from);
    void UpdatePlayButtonLabel(int level);
    // The level label's number and key, shown now.
    void ShowLevelNumber(int level);
    // Shows the number the level label was given while the success view was up, if any.
    void ShowWaitingLevelNumber();
    // True while a rewarded video covers the game.
    static bool RewardVideoCovers();
    // True while something over the level on screen holds the game's clock
    // (PauseWhileCovered).
    static bool CoverHoldsTheClock();

    // A coin flight waiting for the rewarded video over the game to close.
    struct PendingFlight {
        int amount = 0;
        platform::Vec3 from;
    };
    std::optional<PendingFlight> pendingFlight_;
    // The next button's label: FinishLabel before the closing page, its own key otherwise.
    void LabelNextButton();

    // The level label's own key, kept from the scene the first time the label changes.
    std::string levelLabelKey_;
    // The number given to the level label while the success view covered the level.
    std::optional<int> waitingLevelNumber_;
    // The next button's own key, kept from the scene the first time it changes.
    std::string nextLabelKey_;
    std::string playLabelKey_;  // the play button's own key, kept from the scene
    // The balance the coin labels show, once they have shown one.
    std::optional<int> shownCoins_;
    // A notice waiting for the rewarded video over the game to close.
    struct PendingNotice {
        std::string key;
        bool atCoinButton = false;
    };
    std::optional<PendingNotice> pendingNotice_;
    // The notice bubble's right edge from the screen's, in design units, when it points at the
    // coin button.
    static constexpr float NoticeCoinButtonInset = -24.0f;
    // Puts the notice bubble under the coin button or in the middle of the screen.
    void PlaceNotice(bool atCoinButton);
};
