/*
 * Drives the play screen: binds its buttons, switches between home, play and success views, and
 * keeps level, coin and hint texts in step with Data. Awake binds the buttons and finds the texts
 * that SetUIText later changes. Purchases go through GameManager and rewarded videos through
 * PlayRewardVideo, whose callbacks pay and then show the result. What would be missed at the
 * moment is held in an optional member: a coin flight or notice until the video closes, a level
 * number until the success view goes. Update, ShowHome and ShowSuccess release them.
 */
#include "ui/ui_manager.hpp"

#include <memory>
#include <string>

#include "ads/ads_manager.hpp"
#include "audio/sound_list.hpp"
#include "audio/sound_manager.hpp"
#include "core/build_settings.hpp"
#include "core/data.hpp"
#include "core/game_manager.hpp"
#include "core/level_manager.hpp"
#include "core/level_prefab_register.hpp"
#include "platform/engine/color.hpp"
#include "platform/engine/world.hpp"
#include "platform/i18n/localization_token.hpp"
#include "platform/i18n/localized_text.hpp"
#include "platform/tween/invoke.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/popups.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/toggle.hpp"
#include "platform/ui/tooltip_trigger.hpp"
#include "platform/ui/ui_animation.hpp"
#include "platform/ui/view.hpp"
#include "ui/coin_pool.hpp"
#include "ui/coin_wallet.hpp"
#include "ui/floating_amount.hpp"
#include "ui/pause_while_covered.hpp"
#include "ui/sign_in_manager.hpp"

namespace {

constexpr platform::Color Red{1, 0, 0, 1};
constexpr platform::Color White{1, 1, 1, 1};

// Scene references may be empty, so the helpers below accept that quietly and callers need no
// checks of their own.
template <class T>
platform::GameObject* NodeOf(const platform::Ref<T>& ref) {
    T* component = ref.get();
    return component ? &component->gameObject() : nullptr;
}

void SetActive(platform::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

template <class T>
void SetNodeActive(const platform::Ref<T>& ref, bool active) {
    SetActive(NodeOf(ref), active);
}

void SetChildActive(const platform::Ref<platform::Button>& button, std::size_t index, bool active) {
    platform::GameObject* node = NodeOf(button);
    if (node && index < node->ChildCount()) node->Child(index)->SetActive(active);
}

// Offer marks (children 1 and 2) shown while locked, the unlocked mark (child 3) after.
void ShowTipMarks(const platform::Ref<platform::Button>& button, bool locked) {
    SetChildActive(button, 1, locked);
    SetChildActive(button, 2, locked);
    SetChildActive(button, 3, !locked);
}

platform::Ref<platform::LocalizedText> LocalizedTextOf(const platform::Ref<platform::Text>& label) {
    platform::GameObject* node = NodeOf(label);
    return node ? node->GetComponent<platform::LocalizedText>() : nullptr;
}

void SetCoinText(const platform::Ref<platform::Text>& label) {
    if (label) label->SetText(std::to_string(Data::Coins()));
}

}  // namespace

// The four transitions are looked up once, from the LocalizedText beside each Text; one stays null
// when its label has none, and SetUIText then skips it.
void UIManager::Awake() {
    BindButtons();
    titleTransition = LocalizedTextOf(titleText);
    tipTransition1 = LocalizedTextOf(tipText1);
    tipTransition2 = LocalizedTextOf(tipText2);
    summaryTransition = LocalizedTextOf(summaryText);
    PreparePanels();
}

void UIManager::BindButtons() {
    // Listeners of the game flow go to the GameManager in use now; the ones of this screen
    // are (UIManager, method) pairs, so a level can take one off and put it back.
    GameManager* game = GameManager::Instance();
    // The GameManager must exist by now: without one, the play and next buttons get no listener.
    if (playButton && game) playButton->onClick.AddListener(game, &GameManager::StartGame);
    if (levelSelectButton)
        levelSelectButton->onClick.AddListener(this, &UIManager::ShowLevelSelect);
    if (signInButton) signInButton->onClick.AddListener(this, &UIManager::ShowSignIn);
    if (adButton) adButton->onClick.AddListener(this, &UIManager::ShowAdRewardCurrency);
    if (skipButton) skipButton->onClick.AddListener(this, &UIManager::OnSkipLevelButtonClicked);
    if (nextButton && game) nextButton->onClick.AddListener(game, &GameManager::EnterNextLevel);
    if (tooltipButton) {
        tooltipButton->onClick.AddListener(
            this, static_cast<void (UIManager::*)()>(&UIManager::ShowTips));
    }
    if (homeButton) {
        // ShowHome needs an argument, so a lambda supplies it; WhileAlive ties the call to this
        // object's life.
        homeButton->onClick.AddListener(
            this, platform::WhileAlive(this, [](UIManager& ui) { ui.ShowHome(true); }));
    }
    if (tipButton1) {
        // Hint 1 is bought with coins, hint 2 with a video; OnTipButtonClick tells them apart by
        // this number.
        tipButton1->onClick.AddListener(
            this, platform::WhileAlive(this, [](UIManager& ui) { ui.OnTipButtonClick(1); }));
    }
    if (tipButton2) {
        tipButton2->onClick.AddListener(
            this, platform::WhileAlive(this, [](UIManager& ui) { ui.OnTipButtonClick(2); }));
    }
}

void UIManager::PreparePanels() {
    SetNodeActive(skipButton, false);
    SetNodeActive(tooltipButton, false);
    SetActive(areaLvObject.get(), false);
    // The library animates these views only once their objects have woken; each view keeps
    // the visibility its scene gives it.
    SetNodeActive(successView, true);
    SetNodeActive(settingView, true);
    SetNodeActive(levelView, true);
    SetNodeActive(signInView, true);
    SetActive(titleObject.get(), true);
    SetNodeActive(skipButton, false);
    SetNodeActive(tipsContainer, true);
    SetNodeActive(homeButton, false);
    // The button stays off until OnRightButtonClick has left a page behind to go back to.
    if (leftButton) leftButton->SetInteractable(false);
}

void UIManager::OnDestroy() {}

// No AdsManager counts as no video, so notices and flights are then shown without waiting.
bool UIManager::RewardVideoCovers() {
    const AdsManager* ads = AdsManager::Instance();
    return ads && ads->IsRewardVideoOpen();
}

// Asks the current level each time, since the pausing component sits on the level object and not
// on this screen. Without a level or such a component the answer is false.
bool UIManager::CoverHoldsTheClock() {
    const LevelManager* levels = LevelManager::Instance();
    const platform::GameObject* level = levels ? levels->CurrentLevel() : nullptr;
    const PauseWhileCovered* pause = level ? level->GetComponent<PauseWhileCovered>() : nullptr;
    return pause && pause->Pausing();
}

void UIManager::Update() {
    // The coins fly on the game's clock, which a cover stops: rather than hang in the air
    // under the cover, they land at once, and the counter shows what was paid.
    if (coinPool && CoverHoldsTheClock()) coinPool->Settle();
    if (pendingFlight_ && !RewardVideoCovers()) {
        // Copied and cleared before the call, so that anything the call puts in the slot is not
        // wiped afterwards.
        const PendingFlight flight = *pendingFlight_;
        pendingFlight_.reset();
        StartCoinFlight(flight.amount, flight.from);
    }
    if (pendingNotice_ && !RewardVideoCovers()) {
        const PendingNotice waiting = *pendingNotice_;
        pendingNotice_.reset();
        ShowNotice(waiting.key, waiting.atCoinButton);
    }
    if (world().input().KeyPressedThisFrame("KeyT") && errorPopup) errorPopup->ShowTooltip();
}

// Works in two steps. The views change at once and the two bars are hidden; after ModeSwitchDelay
// the lambda swaps the controls that belong to one mode and brings the bars back, so the swap does
// not happen in plain sight.
void UIManager::ShowHome(bool isShow) {
    // Fingers pinned on the level (a desktop's stand-ins) would stay over the home screen.
    if (isShow) world().input().LiftStandInFingers();
    if (isShow) {
        if (homeView) homeView->Show();
        if (playView) playView->Hide();
        if (successView) successView->Hide();
        ShowWaitingLevelNumber();
    } else {
        if (homeView) homeView->Hide();
        if (playView) playView->Show();
    }
    if (layoutTopContainer) layoutTopContainer->Hide();
    if (layoutBottomContainer) layoutBottomContainer->Hide();

    platform::Invoke(this, ModeSwitchDelay, [isShow](UIManager& ui) {
        SetActive(ui.areaLvObject.get(), !isShow);
        ui.ShowRiddleControls(!isShow);
        SetNodeActive(ui.signInButton, isShow);
        // Both bars were hidden above, so toggling brings them back.
        if (ui.layoutTopContainer) ui.layoutTopContainer->Toggle(!isShow);
        if (ui.layoutBottomContainer) ui.layoutBottomContainer->Toggle(!isShow);
    });

    if (settingView) settingView->Hide();
    SetNodeActive(homeButton, !isShow);
}

void UIManager::ShowSuccess(bool isShow) {
    // Done before the view is shown, so the button appears with the label for the level that
    // follows.
    if (isShow) LabelNextButton();
    if (playView) playView->Toggle(!isShow);
    if (successView) {
        if (isShow)
            successView->Show();
        else
            successView->Hide();
    }
    if (layoutTopContainer) layoutTopContainer->Show(isShow);
    if (layoutBottomContainer) layoutBottomContainer->Toggle(!isShow);
    // Back to the play view for the next level, which may be the closing page.
    if (!isShow) {
        ShowRiddleControls(true);
        ShowWaitingLevelNumber();
    }
}

// Hint and skip belong to a riddle: they are hidden on the home screen and on the closing page,
// which has nothing to solve.
void UIManager::ShowRiddleControls(bool inPlay) {
    const bool riddle = inPlay && !OnClosingPage();
    SetNodeActive(tooltipButton, riddle);
    SetNodeActive(skipButton, riddle);
}

void UIManager::LabelNextButton() {
    platform::GameObject* node = NodeOf(nextButton);
    auto* label = node ? node->GetComponentInChildren<platform::LocalizedText>(true) : nullptr;
    if (!label) return;
    // Remembered once, before the first change: after FinishLabel is set, the label could no
    // longer tell its own key, and the button could not go back to it.
    if (nextLabelKey_.empty()) nextLabelKey_ = label->TranslationName();
    // CompleteLevel has stored the level that follows: after the last riddle, the end.
    const std::string key = OnClosingPage() ? std::string(FinishLabel) : nextLabelKey_;
    if (label->TranslationName() != key) label->SetTranslationName(key);
}

bool UIManager::OnClosingPage() const {
    // With a LevelCount of 30, index 30 is the closing page and 29 the last riddle.
    return Data::LevelIndex() == LevelPrefabRegister::LevelCount();
}

void UIManager::UpdateLevelInfo(int level) {
    UpdatePlayButtonLabel(level);
    // The label sits over the level solved until the success view goes: it names the level
    // the player sees.
    const bool successUp = successView && (successView->state() == platform::ViewState::Showing ||
                                           successView->state() == platform::ViewState::Visible);
    if (successUp) {
        // After level 4 is solved, a call with 5 is kept here so that 4 stays on the label until
        // ShowWaitingLevelNumber runs. A later call replaces it.
        waitingLevelNumber_ = level;
        return;
    }
    ShowLevelNumber(level);
}

void UIManager::ShowWaitingLevelNumber() {
    if (waitingLevelNumber_) ShowLevelNumber(*waitingLevelNumber_);
}

void UIManager::ShowLevelNumber(int level) {
    // A number shown directly outdates a waiting one, which would otherwise overwrite it later.
    // The parameter is a copy, so clearing does no harm when the waiting number itself was passed
    // in.
    waitingLevelNumber_.reset();
    if (lvToken) lvToken->SetValue(std::to_string(level));
    if (game_LvText) {
        if (levelLabelKey_.empty()) levelLabelKey_ = game_LvText->TranslationName();
        game_LvText->SetTranslationName(
            level == LevelPrefabRegister::LevelCount() ? ClosingPageLabel : levelLabelKey_);
    }
    // Waking the label again makes it rebuild its text with the new number.
    if (platform::GameObject* label = NodeOf(game_LvText)) {
        label->SetActive(false);
        label->SetActive(true);
    }
}

void UIManager::UpdatePlayButtonLabel(int level) {
    if (!playButtonLabel) return;
    if (playLabelKey_.empty()) playLabelKey_ = playButtonLabel->TranslationName();
    // With a LevelCount of 30, levels 2 to 29 get ContinueLabel; level 1 and the closing page 30
    // keep the label's own text.
    const bool resumes = level > 1 && level < LevelPrefabRegister::LevelCount();
    playButtonLabel->SetTranslationName(resumes ? ContinueLabel : playLabelKey_);
    if (platform::GameObject* label = NodeOf(playButtonLabel)) {
        label->SetActive(false);
        label->SetActive(true);
    }
}

void UIManager::UpdateCoinsInfo() {
    const int coins = Data::Coins();
    // The first call only records the balance, as there is nothing to compare with; from then on
    // 100 to 150 shows a change of 50, and an unchanged balance shows none.
    if (shownCoins_ && *shownCoins_ != coins && coinDelta) coinDelta->Show(coins - *shownCoins_);
    shownCoins_ = coins;
    SetCoinText(game_CoinText);
    SetCoinText(home_CoinText);
    SetCoinText(checkIn_CoinText);
    // Coins equal to the price are enough, so only a smaller balance turns it red.
    if (skipButtonText)
        skipButtonText->TweenColor(Data::Coins() < Data::SkipLevelCost ? Red : White,
                                   PriceColorSeconds);
    if (tipButtonText)
        tipButtonText->TweenColor(Data::Coins() < Data::TipsCost ? Red : White, PriceColorSeconds);
}

void UIManager::SetUIText(int levelNumber) {
    // Level 7 gives Title_7, Hint1_7, Hint2_7 and Summary_7.
    const std::string number = std::to_string(levelNumber);
    if (titleTransition) titleTransition->SetTranslationName("Title_" + number);
    if (tipTransition1) tipTransition1->SetTranslationName("Hint1_" + number);
    if (tipTransition2) tipTransition2->SetTranslationName("Hint2_" + number);
    if (summaryTransition) summaryTransition->SetTranslationName("Summary_" + number);
}

void UIManager::ShowErrorTip() {
    platform::Popups::ShowIn(world(), "ErrorPopup");
}

// The error chances are refilled as soon as the ad is asked for; no result is awaited, and a game
// without an AdsManager gets them too.
void UIManager::ShowErrorAdVideo() {
    if (AdsManager* ads = AdsManager::Instance()) ads->PlayFullScreenVideoAd();
    if (GameManager* game = GameManager::Instance()) {
        game->errorCount = GameManager::ErrorChances;
        game->isErrorVideoPlayed = true;
    }
}

// Brings both hints back to the offered state: default objects instead of texts, buttons usable,
// locked marks on. Clearing isGetTip is what allows hint 1 to be bought again.
void UIManager::ResetTips() {
    SetActive(tipDefault1.get(), true);
    SetActive(tipDefault2.get(), true);
    SetNodeActive(tipText1, false);
    SetNodeActive(tipText2, false);
    if (tipButton1) tipButton1->SetInteractable(true);
    if (tipButton2) tipButton2->SetInteractable(true);
    isGetTip = false;
    ShowTipMarks(tipButton1, true);
    ShowTipMarks(tipButton2, true);
}

void UIManager::HoldTipsUntilReset() {
    if (tipButton1) tipButton1->SetInteractable(false);
    if (tipButton2) tipButton2->SetInteractable(false);
}

// Only reveals; payment is the caller's business, coins in OnTipButtonClick and the video in
// ShowAdRewardTips. An index other than 1 or 2 changes nothing.
void UIManager::ShowTips(int index) {
    if (index == 1) {
        SetActive(tipDefault1.get(), false);
        SetNodeActive(tipText1, true);
        ShowTipMarks(tipButton1, false);
    } else if (index == 2) {
        SetActive(tipDefault2.get(), false);
        SetNodeActive(tipText2, true);
        ShowTipMarks(tipButton2, false);
        // Button 1 was already switched off when it was paid for; button 2 is switched off only
        // once its hint is out, since a video may fail.
        if (tipButton2) tipButton2->SetInteractable(false);
    }
}

void UIManager::OpenPrivacyPolicy() {
    const std::string url = BuildSettings::Text("privacyPolicyUrl");
    if (url.empty()) return;
    if (platform::Backend* backend = world().backend()) backend->OpenUrl(url);
}

void UIManager::ShowLevelSelect() {}

void UIManager::ShowSignIn() {}

void UIManager::OnSkipLevelButtonClicked() {
    if (GameManager* game = GameManager::Instance()) game->SkipCurrentLevel();
}

void UIManager::ShowTips() {
    if (OnClosingPage()) return;
    if (tipsContainer) tipsContainer->Show();
}

void UIManager::OnTipButtonClick(int tipNumber) {
    if (tipNumber == 1) {
        // isGetTip stands for a hint 1 already bought, so a second tap costs nothing.
        if (isGetTip) return;
        GameManager* game = GameManager::Instance();
        if (!game) return;
        if (!game->CanAfford(Data::TipsCost)) {
            ShowNotEnoughCoins(Purchase::Hint);
            return;
        }
        isGetTip = true;
        if (tipButton1) tipButton1->SetInteractable(false);
        game->SpendCoins(Data::TipsCost);
        UpdateCoinsInfo();
        ShowTips(1);
        return;
    }
    // The flag is shared with ShowAdRewardRemedy: after either starts a video, both ignore taps
    // for VideoDebounceSeconds. ShowAdRewardTips does not test it, so the test has to stand here.
    if (isClicked) return;
    isClicked = true;
    ShowAdRewardTips();
    platform::Invoke(this, VideoDebounceSeconds, [](UIManager& ui) { ui.isClicked = false; });
}

void UIManager::ShowNotEnoughCoins(Purchase what) {
    if (home_CoinAnimator) home_CoinAnimator->PlayForward();
    const platform::Ref<platform::UiAnimation>& price =
        what == Purchase::Skip ? skipPriceAnimator : tipPriceAnimator;
    if (price) price->PlayForward();
    if (adButtonAnimator) adButtonAnimator->PlayForward();
    ShowNotice(NotEnoughCoinsNotice, true);
}

void UIManager::ShowNotice(const std::string& key, bool atCoinButton) {
    // Said while a rewarded video covers the game, it would be missed (and the tap that
    // closes the video would hide it): it waits for the close (Update).
    if (RewardVideoCovers()) {
        pendingNotice_ = PendingNotice{key, atCoinButton};
        return;
    }
    SetActive(noticeArrow.get(), atCoinButton);
    PlaceNotice(atCoinButton);
    if (noticeText) noticeText->SetTranslationName(key);
    if (notice) notice->ShowTooltip();
}

void UIManager::PlaceNotice(bool atCoinButton) {
    platform::GameObject* bubble = noticeArrow ? noticeArrow->parent() : nullptr;
    auto* rect = bubble ? bubble->GetComponent<platform::RectTransform>() : nullptr;
    if (!rect) return;
    // Under the coin button, pointing at it; any other message is the game's, in the middle.
    const float x = atCoinButton ? 1.0f : 0.5f;
    // Anchors and pivot take the same x, so an offset of 0 centres the bubble in the middle case;
    // the height stays as it was.
    rect->SetAnchors({x, 1}, {x, 1});
    rect->SetPivot({x, 1});
    rect->SetAnchoredPosition(
        {atCoinButton ? NoticeCoinButtonInset : 0.0f, rect->anchoredPosition.y});
}

// Both callbacks share one paid flag, held by shared_ptr because it must outlive this call and be
// seen by both. After a payment further reports are dropped, while a failure leaves the flag
// unset, so a reward that still arrives is paid. onReward is a plain function pointer, so the
// lambdas passed for it capture nothing and get the UIManager handed in.
void UIManager::PlayRewardVideo(void (*onReward)(UIManager&), const char* closedEarlyNotice) {
    AdsManager* ads = AdsManager::Instance();
    if (!ads) return;
    // One payment per video: a network that reports the reward twice pays once, and a video
    // error after the reward is no failure for the player.
    auto paid = std::make_shared<bool>(false);
    ads->PlayRewardVideoAd(
        platform::WhileAlive(this,
                             [paid, onReward](UIManager& ui, bool rewarded) {
                                 if (*paid) return;
                                 if (!rewarded) {
                                     ui.ShowNotice(VideoFailedNotice);
                                     return;
                                 }
                                 *paid = true;
                                 onReward(ui);
                             }),
        platform::WhileAlive(this, [paid, closedEarlyNotice](UIManager& ui, RewardMiss miss) {
            if (*paid) return;
            // A video that could not be had gets its own notice; for one closed early the caller
            // names what was missed.
            ui.ShowNotice(miss == RewardMiss::Unavailable ? NoVideoNotice : closedEarlyNotice);
        }));
}

void UIManager::ShowAdRewardTips() {
    // Hint 2 is revealed by ShowTips(2) after TipRevealDelay and not through HandleRewardAdClosed,
    // which has nothing to do for Tip.
    PlayRewardVideo(
        [](UIManager& ui) {
            ui.currentRewardAdType = RewardAdType::Tip;
            platform::Invoke(&ui, TipRevealDelay, [](UIManager& self) { self.ShowTips(2); });
        },
        WatchToEndHintNotice);
}

void UIManager::ShowAdRewardCurrency() {
    PlayRewardVideo(
        [](UIManager& ui) {
            // Set first, because HandleRewardAdClosed chooses the payment by this type.
            ui.currentRewardAdType = RewardAdType::Currency;
            ui.HandleRewardAdClosed();
        },
        WatchToEndCoinsNotice);
}

void UIManager::ShowAdRewardRemedy() {
    if (isClicked) return;
    isClicked = true;
    platform::Invoke(this, VideoDebounceSeconds, [](UIManager& ui) { ui.isClicked = false; });
    PlayRewardVideo(
        [](UIManager& ui) {
            ui.currentRewardAdType = RewardAdType::Remedy;
            ui.HandleRewardAdClosed();
        },
        WatchToEndRewardNotice);
}

void UIManager::HandleRewardAdClosed() {
    switch (currentRewardAdType) {
        case RewardAdType::Currency: {
            // The coins are paid before the flight starts; the flight only shows them, so cutting
            // it short loses nothing.
            PayCoins(Data::AdRewardAdd);
            platform::GameObject* from = NodeOf(adButton);
            ShowCoinFlight(Data::AdRewardAdd, from ? from->position() : platform::Vec3{});
            break;
        }
        case RewardAdType::Remedy:
            // The day comes from currentSignInNum, which SignIn set before asking for the video.
            if (SignInManager* signIn = SignInManager::Instance()) signIn->OnRewardSignInCallback();
            break;
        case RewardAdType::Tip:
        case RewardAdType::Error:
            break;
    }
}

void UIManager::ShowCoinFlight(int amount, platform::Vec3 from) {
    // A reward arrives while its video still covers the screen: the player would miss the
    // flight, so it starts once the video has closed (Update).
    if (RewardVideoCovers()) {
        // A second reward in the meantime takes the slot; the first is already paid, and the
        // labels read the full balance.
        pendingFlight_ = PendingFlight{amount, from};
        return;
    }
    StartCoinFlight(amount, from);
}

void UIManager::StartCoinFlight(int amount, platform::Vec3 from) {
    CoinPool* pool = coinPool.get();
    // With no flight there is no landing callback, so the labels are refreshed here.
    if (!pool || !coinTarget || pool->coins.empty()) {
        UpdateCoinsInfo();
        return;
    }
    pool->Show(from, coinTarget->position(), amount,
               platform::WhileAlive(this, [](UIManager& ui) { ui.UpdateCoinsInfo(); }));
    // On a stopped clock the coins would not move, so they land at once; Update does the same for
    // a cover that comes later.
    if (CoverHoldsTheClock()) pool->Settle();
}

// Switches on adButton and tipButton2, which lead to PlayRewardVideo; hint 1 costs coins, so
// tipButton1 is not touched.
void UIManager::EnableRewardedAdButton() {
    if (adButton) adButton->SetInteractable(true);
    if (tipButton2) tipButton2->SetInteractable(true);
    platform::Log("======== 广告按钮已启用 ==========");
}

void UIManager::DisableRewardedAdButton() {
    if (adButton) adButton->SetInteractable(false);
    if (tipButton2) tipButton2->SetInteractable(false);
    platform::Log("======== 广告按钮已禁用 ==========");
}

void UIManager::OnRightButtonClick() {
    const int pages = static_cast<int>(levelSelectViews.size());
    // With 3 pages the last index is 2, and a further step only plays the error sound. pages is an
    // int so that an empty list gives -1 here, and not a huge unsigned number.
    if (selectViewIndex >= pages - 1) {
        if (SoundManager* sound = SoundManager::Instance()) sound->PlayEffect(SoundList::error);
        return;
    }
    if (leftButton) leftButton->SetInteractable(true);
    ++selectViewIndex;
    if (selectViewIndex == pages - 1 && rightButton) rightButton->SetInteractable(false);
    ShowSelectedPage();
}

void UIManager::OnLeftButtonClick() {
    if (selectViewIndex <= 0) {
        if (SoundManager* sound = SoundManager::Instance()) sound->PlayEffect(SoundList::error);
        return;
    }
    if (rightButton) rightButton->SetInteractable(true);
    --selectViewIndex;
    // The mirror of OnRightButtonClick: the button is switched off on arriving at the first page.
    if (selectViewIndex == 0 && leftButton) leftButton->SetInteractable(false);
    ShowSelectedPage();
}

void UIManager::ShowSelectedPage() {
    for (std::size_t i = 0; i < levelSelectViews.size(); ++i) {
        platform::View* page = levelSelectViews[i].get();
        // An empty entry still keeps its index, so the pages after it stay matched to
        // selectViewIndex.
        if (!page) continue;
        if (static_cast<int>(i) == selectViewIndex)
            page->Show();
        else
            page->Hide();
    }
}
