/*
 * Builds the table through which scene and template data reach the UI classes.
 * RegisterUiComponents hands the registry one entry per class: a text name, then a name and member
 * pointer for each field the data may fill and each method an event may call. State that a class
 * keeps for itself, such as UIManager's isClicked or SignInNote's back_, is left out and keeps its
 * C++ starting value until code changes it. The entries hold no game logic.
 */
#include "ui/ui_components.hpp"

#include "platform/data/registry.hpp"
#include "platform/i18n/localization.hpp"
#include "platform/i18n/localization_token.hpp"
#include "platform/i18n/localized_text.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas_scaler.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/toggle.hpp"
#include "platform/ui/tooltip_trigger.hpp"
#include "platform/ui/ui_animation.hpp"
#include "platform/ui/view.hpp"
#include "ui/button_vfx.hpp"
#include "ui/celebration_burst.hpp"
#include "ui/coin_pool.hpp"
#include "ui/coin_tween.hpp"
#include "ui/floating_amount.hpp"
#include "ui/language_button.hpp"
#include "ui/level_page_controller.hpp"
#include "ui/level_select_button.hpp"
#include "ui/level_select_pages.hpp"
#include "ui/rotate_object.hpp"
#include "ui/safe_area.hpp"
#include "ui/screen_size_adjuster.hpp"
#include "ui/sign_in_badge.hpp"
#include "ui/sign_in_button.hpp"
#include "ui/sign_in_day_cue.hpp"
#include "ui/sign_in_locked_day.hpp"
#include "ui/sign_in_manager.hpp"
#include "ui/sign_in_note.hpp"
#include "ui/ui_manager.hpp"

using platform::Registry;

// The strings are the contract with the data, the member pointers the contract with the code: a
// member can be renamed in C++ alone as long as its string stays, while changing a string cuts off
// the data that uses it. A new component needs its header included above and an entry here.
void RegisterUiComponents() {
    using U = UIManager;
    // Gives the values of RewardAdType names for use in data; a new enumerator needs a Value line
    // of its own. currentRewardAdType itself is not a registered field, since the reward callbacks
    // of UIManager set it.
    Registry::Enum<U::RewardAdType>("RewardAdType")
        .Value("Currency", U::RewardAdType::Currency)
        .Value("Tip", U::RewardAdType::Tip)
        .Value("Remedy", U::RewardAdType::Remedy)
        .Value("Error", U::RewardAdType::Error);
    // UIManager tests these references before using them, so a scene may leave one empty: without
    // coinTarget, for example, StartCoinFlight skips the flight and just refreshes the coin
    // labels. ShowTips has two overloads, and the cast picks the one without arguments; a bare
    // &U::ShowTips would be ambiguous. ShowTips(int), which reveals a hint without asking for
    // payment, is not registered.
    Registry::Component<U>("UIManager")
        .Field("playButton", &U::playButton)
        .Field("settingsButton", &U::settingsButton)
        .Field("levelSelectButton", &U::levelSelectButton)
        .Field("signInButton", &U::signInButton)
        .Field("adButton", &U::adButton)
        .Field("skipButton", &U::skipButton)
        .Field("tooltipButton", &U::tooltipButton)
        .Field("settingView", &U::settingView)
        .Field("musicToggle", &U::musicToggle)
        .Field("musicEffectToggle", &U::musicEffectToggle)
        .Field("vibrationToggle", &U::vibrationToggle)
        .Field("homeButton", &U::homeButton)
        .Field("playView", &U::playView)
        .Field("areaLvObject", &U::areaLvObject)
        .Field("correctPrefab", &U::correctPrefab)
        .Field("wrongPrefab", &U::wrongPrefab)
        .Field("game_LvText", &U::game_LvText)
        .Field("game_CoinText", &U::game_CoinText)
        .Field("skipButtonText", &U::skipButtonText)
        .Field("titleText", &U::titleText)
        .Field("levelTransform", &U::levelTransform)
        .Field("tipDefault1", &U::tipDefault1)
        .Field("tipDefault2", &U::tipDefault2)
        .Field("titleObject", &U::titleObject)
        .Field("errorPopup", &U::errorPopup)
        .Field("localization", &U::localization)
        .Field("checkIn_CoinText", &U::checkIn_CoinText)
        .Field("signInView", &U::signInView)
        .Field("levelView", &U::levelView)
        .Field("levelSelectViews", &U::levelSelectViews)
        .Field("leftButton", &U::leftButton)
        .Field("rightButton", &U::rightButton)
        .Field("tipsContainer", &U::tipsContainer)
        .Field("tipButton1", &U::tipButton1)
        .Field("tipButton2", &U::tipButton2)
        .Field("tipText1", &U::tipText1)
        .Field("tipText2", &U::tipText2)
        .Field("tipButtonText", &U::tipButtonText)
        .Field("homeView", &U::homeView)
        .Field("layoutTopContainer", &U::layoutTopContainer)
        .Field("layoutBottomContainer", &U::layoutBottomContainer)
        .Field("home_CoinAnimator", &U::home_CoinAnimator)
        .Field("lvToken", &U::lvToken)
        .Field("home_CoinText", &U::home_CoinText)
        .Field("nextButton", &U::nextButton)
        .Field("successView", &U::successView)
        .Field("summaryText", &U::summaryText)
        .Field("lv23Token", &U::lv23Token)
        .Field("coinPool", &U::coinPool)
        .Field("coinTarget", &U::coinTarget)
        .Field("notice", &U::notice)
        .Field("noticeText", &U::noticeText)
        .Field("noticeArrow", &U::noticeArrow)
        .Field("coinDelta", &U::coinDelta)
        .Field("skipPriceAnimator", &U::skipPriceAnimator)
        .Field("tipPriceAnimator", &U::tipPriceAnimator)
        .Field("adButtonAnimator", &U::adButtonAnimator)
        .Field("playButtonLabel", &U::playButtonLabel)
        .Method("ShowHome", &U::ShowHome)
        .Method("ShowSuccess", &U::ShowSuccess)
        .Method("UpdateLevelInfo", &U::UpdateLevelInfo)
        .Method("UpdateCoinsInfo", &U::UpdateCoinsInfo)
        .Method("SetUIText", &U::SetUIText)
        .Method("ShowErrorTip", &U::ShowErrorTip)
        .Method("ShowErrorAdVideo", &U::ShowErrorAdVideo)
        .Method("ResetTips", &U::ResetTips)
        .Method("OpenPrivacyPolicy", &U::OpenPrivacyPolicy)
        .Method("ShowLevelSelect", &U::ShowLevelSelect)
        .Method("ShowSignIn", &U::ShowSignIn)
        .Method("OnSkipLevelButtonClicked", &U::OnSkipLevelButtonClicked)
        .Method("ShowTips", static_cast<void (U::*)()>(&U::ShowTips))
        .Method("OnTipButtonClick", &U::OnTipButtonClick)
        .Method("ShowAdRewardCurrency", &U::ShowAdRewardCurrency)
        .Method("ShowAdRewardTips", &U::ShowAdRewardTips)
        .Method("ShowAdRewardRemedy", &U::ShowAdRewardRemedy)
        .Method("OnRightButtonClick", &U::OnRightButtonClick)
        .Method("OnLeftButtonClick", &U::OnLeftButtonClick);

    // Flags such as isAdUnlock and isCoinUnlock are fields here, so a scene or template can set
    // them for each button. The two methods are registered separately, so different events can be
    // bound to them.
    Registry::Component<LevelSelectButton>("LevelSelectButton")
        .Field("lockObj", &LevelSelectButton::lockObj)
        .Field("unlockObj", &LevelSelectButton::unlockObj)
        .Field("currentState", &LevelSelectButton::currentState)
        .Field("coinUnlock", &LevelSelectButton::coinUnlock)
        .Field("videoUnlcok", &LevelSelectButton::videoUnlcok)
        .Field("levelText", &LevelSelectButton::levelText)
        .Field("isAdUnlock", &LevelSelectButton::isAdUnlock)
        .Field("isCoinUnlock", &LevelSelectButton::isCoinUnlock)
        .Field("passedObj", &LevelSelectButton::passedObj)
        .Field("lockedTap", &LevelSelectButton::lockedTap)
        .Field("lockedShake", &LevelSelectButton::lockedShake)
        .Method("OnButtonClick", &LevelSelectButton::OnButtonClick)
        .Method("OnLockedTap", &LevelSelectButton::OnLockedTap);
    Registry::Component<LevelPageController>("LevelPageController")
        .Field("levelPages", &LevelPageController::levelPages)
        .Method("ShowNextPage", &LevelPageController::ShowNextPage)
        .Method("ShowPreviousPage", &LevelPageController::ShowPreviousPage);
    // With no method registered, an event binding cannot call LevelSelectPages; the data only
    // fills its fields.
    Registry::Component<LevelSelectPages>("LevelSelectPages")
        .Field("pageTemplate", &LevelSelectPages::pageTemplate)
        .Field("buttonTemplate", &LevelSelectPages::buttonTemplate)
        .Field("pageParent", &LevelSelectPages::pageParent)
        .Field("levelsPerPage", &LevelSelectPages::levelsPerPage)
        .Field("columns", &LevelSelectPages::columns)
        .Field("firstCell", &LevelSelectPages::firstCell)
        .Field("spacing", &LevelSelectPages::spacing);
    // UIManager also looks at the pool's coins list before a flight. That list is not a field
    // here, so the data cannot fill it through this entry.
    Registry::Component<CoinPool>("CoinPool")
        .Field("offsetScale", &CoinPool::offsetScale)
        .Method("AddCoin", &CoinPool::AddCoin);
    Registry::Component<CoinTween>("CoinTween")
        .Field("timer", &CoinTween::timer)
        .Field("index", &CoinTween::index);
    Registry::Component<FloatingAmount>("FloatingAmount")
        .Field("riseSeconds", &FloatingAmount::riseSeconds)
        .Field("riseDistance", &FloatingAmount::riseDistance);
    Registry::Component<LanguageButton>("LanguageButton")
        .Field("language", &LanguageButton::language)
        .Field("label", &LanguageButton::label);
    // Registered without fields: the start date comes from preferences in Start, and
    // currentSignInNum from each SignIn call. The entry itself is still needed for a scene to name
    // the class.
    Registry::Component<SignInManager>("SignInManager");
    // LevelSelectButton registers a method called OnButtonClick too; each name belongs to the
    // entry of its own class.
    Registry::Component<SignInButton>("SignInButton")
        .Field("signedObj", &SignInButton::signedObj)
        .Field("lockedObj", &SignInButton::lockedObj)
        .Field("rewardText", &SignInButton::rewardText)
        .Method("OnButtonClick", &SignInButton::OnButtonClick);
    // tellSeconds is not registered, so it stays 2.5 unless code sets it; the text is found on the
    // note's own object.
    Registry::Component<SignInNote>("SignInNote");
    Registry::Component<SignInBadge>("SignInBadge")
        .Field("badge", &SignInBadge::badge)
        .Field("badgeText", &SignInBadge::badgeText);
    Registry::Component<SignInDayCue>("SignInDayCue").Field("claimTag", &SignInDayCue::claimTag);
    // Nudge is all that the data can reach: no field is filled in, and an event binding can start
    // it.
    Registry::Component<SignInLockedDay>("SignInLockedDay")
        .Method("Nudge", &SignInLockedDay::Nudge);

    Registry::Component<ButtonVFX>("ButtonVFX").Method("ClickedVFX", &ButtonVFX::ClickedVFX);
    // CanvasMatch and LiftBottomUI are registered one by one, so an event can call either without
    // the other.
    Registry::Component<ScreenSizeAdjuster>("ScreenSizeAdjuster")
        .Field("canvasScaler", &ScreenSizeAdjuster::canvasScaler)
        .Field("bottomUIList", &ScreenSizeAdjuster::bottomUIList)
        .Method("CanvasMatch", &ScreenSizeAdjuster::CanvasMatch)
        .Method("LiftBottomUI", &ScreenSizeAdjuster::LiftBottomUI);
    Registry::Component<SafeArea>("SafeArea")
        .Field("safeArea", &SafeArea::safeArea)
        .Method("ApplySafeArea", &SafeArea::ApplySafeArea);
    // Five fields and no method: the data can tune the burst but not start it through an event
    // binding.
    Registry::Component<CelebrationBurst>("CelebrationBurst")
        .Field("pieces", &CelebrationBurst::pieces)
        .Field("count", &CelebrationBurst::count)
        .Field("seconds", &CelebrationBurst::seconds)
        .Field("distance", &CelebrationBurst::distance)
        .Field("pieceSize", &CelebrationBurst::pieceSize);
    // Fields only, so an event binding cannot call anything on RotateObject.
    Registry::Component<RotateObject>("RotateObject")
        .Field("rot", &RotateObject::rot)
        .Field("time", &RotateObject::time)
        .Field("isRight", &RotateObject::isRight);
}
