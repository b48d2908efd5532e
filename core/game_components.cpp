/*
 * Tells the platform's data registry which game classes exist and which of their fields and
 * methods can be reached by name. RegisterGameComponents runs four private groups, and each entry
 * pairs strings with C++ member pointers or enum values through chained calls. No game object is
 * created and no manager is looked up here; the code only describes types. The strings are
 * independent of the C++ names, so renaming a member leaves its registered name as it was, and a
 * string changed here must also change in the data that uses it.
 */
#include "core/game_components.hpp"

#include "audio/settings_manager.hpp"
#include "audio/sound_manager.hpp"
#include "audio/vibration_manager.hpp"
#include "core/game_manager.hpp"
#include "core/level_manager.hpp"
#include "core/level_prefab_register.hpp"
#include "levels/drag_item.hpp"
#include "levels/drag_item_lv1.hpp"
#include "levels/level1.hpp"
#include "levels/level_base.hpp"
#include "levels/level_continue.hpp"
#include "levels/target_item.hpp"
#include "platform/data/registry.hpp"
#include "platform/i18n/localization.hpp"
#include "platform/i18n/localization_token.hpp"
#include "platform/i18n/localized_text.hpp"
#include "platform/touch/drop_query.hpp"
#include "platform/touch/revert_motion.hpp"
#include "platform/touch/touch_selectable.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas_scaler.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/toggle.hpp"
#include "platform/ui/tooltip_trigger.hpp"
#include "platform/ui/ui_animation.hpp"
#include "platform/ui/view.hpp"
#include "ui/button_vfx.hpp"
#include "ui/rotate_object.hpp"
#include "ui/safe_area.hpp"
#include "ui/screen_size_adjuster.hpp"
#include "ui/ui_manager.hpp"

using platform::Registry;

namespace {

void RegisterCore() {
    // Describes the element type of levelPrefabs, so that a list entry can be filled by field
    // name. An entry whose levelNumber stays at its default 0 can be registered but not loaded,
    // because IsLevelUnlocked(0) is false.
    Registry::Struct<LevelPrefabRegister::LevelPrefab>("LevelPrefab")
        .Field("levelNumber", &LevelPrefabRegister::LevelPrefab::levelNumber)
        .Field("prefab", &LevelPrefabRegister::LevelPrefab::prefab);
    // The length of this list is also the limit that UnlockLevel and SkipCurrentLevel test
    // against, so adding or removing an entry moves both.
    Registry::Component<LevelPrefabRegister>("LevelPrefabRegister")
        .Field("levelPrefabs", &LevelPrefabRegister::levelPrefabs);

    // Both methods check their level number themselves. UnlockLevel also makes the level the
    // current one, so a binding to it does more than open a lock.
    Registry::Component<LevelManager>("LevelManager")
        .Method("UnlockLevel", &LevelManager::UnlockLevel)
        .Method("LoadLevel", &LevelManager::LoadLevel);

    // An errorCount supplied by data lasts only until the next StartGame, OpenLevel,
    // EnterNextLevel or ResetErrorChance, which put ErrorChances (5) back. CanAfford has no entry,
    // so a binding cannot name it.
    Registry::Component<GameManager>("GameManager")
        .Field("errorCount", &GameManager::errorCount)
        .Field("isErrorVideoPlayed", &GameManager::isErrorVideoPlayed)
        .Method("StartGame", &GameManager::StartGame)
        .Method("OpenLevel", &GameManager::OpenLevel)
        .Method("CompleteLevel", &GameManager::CompleteLevel)
        .Method("EnterNextLevel", &GameManager::EnterNextLevel)
        .Method("SkipCurrentLevel", &GameManager::SkipCurrentLevel)
        .Method("SpendCoins", &GameManager::SpendCoins)
        .Method("ShowErrorTips", &GameManager::ShowErrorTips)
        .Method("ResetErrorChance", &GameManager::ResetErrorChance);
}

// Entries common to several levels or drag items are listed on LevelBase and DragItem, and the
// derived types link to them with Base. Both bases are registered ahead of the types that name
// them; keep that order when adding a level.
void RegisterLevels() {
    Registry::Component<LevelBase>("LevelBase")
        .Method("CheckWinCondition", &LevelBase::CheckWinCondition)
        .Method("OnCorrectAnswer", &LevelBase::OnCorrectAnswer)
        .Method("OnWrongAnswer", &LevelBase::OnWrongAnswer);
    Registry::Component<LevelContinue>("LevelContinue").Base<LevelBase>();
    Registry::Component<Level1>("Level1")
        .Base<LevelBase>()
        .Field("titleCN", &Level1::titleCN)
        .Field("titleEN", &Level1::titleEN)
        .Field("dragItems", &Level1::dragItems)
        .Method("SwitchTitle", &Level1::SwitchTitle);

    Registry::Component<DragItem>("DragItem").Field("level", &DragItem::level);
    Registry::Component<DragItemLv1>("DragItemLv1").Base<DragItem>();
    // The registered name starts with a capital although the member does not; data has to use the
    // quoted form.
    Registry::Component<TargetItem>("TargetItem").Field("IsOccupied", &TargetItem::isOccupied);
}

void RegisterUi() {
    using U = UIManager;
    // Gives each reward kind a text name, so data need not depend on the numeric order of the
    // enumerators. A new enumerator needs its own Value line to be known by name.
    Registry::Enum<U::RewardAdType>("RewardAdType")
        .Value("Currency", U::RewardAdType::Currency)
        .Value("Tip", U::RewardAdType::Tip)
        .Value("Remedy", U::RewardAdType::Remedy)
        .Value("Error", U::RewardAdType::Error);
    // LevelManager::LoadLevel builds levels under levelTransform; when it is unset, the load logs
    // an error and leaves the play area empty. GameManager::OpenLevel tolerates an unset levelView
    // or successView. ShowNotEnoughCoins and HoldTipsUntilReset are called straight from the
    // managers and have no entry, so bindings cannot name them.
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
        .Method("OnSkipLevelButtonClicked", &U::OnSkipLevelButtonClicked);

    Registry::Component<ButtonVFX>("ButtonVFX").Method("ClickedVFX", &ButtonVFX::ClickedVFX);
    Registry::Component<ScreenSizeAdjuster>("ScreenSizeAdjuster")
        .Field("canvasScaler", &ScreenSizeAdjuster::canvasScaler)
        .Field("bottomUIList", &ScreenSizeAdjuster::bottomUIList)
        .Method("CanvasMatch", &ScreenSizeAdjuster::CanvasMatch)
        .Method("LiftBottomUI", &ScreenSizeAdjuster::LiftBottomUI);
    Registry::Component<SafeArea>("SafeArea")
        .Field("safeArea", &SafeArea::safeArea)
        .Method("ApplySafeArea", &SafeArea::ApplySafeArea);
    // Only fields are registered, so data can set these values but no binding can call into the
    // class.
    Registry::Component<RotateObject>("RotateObject")
        .Field("rot", &RotateObject::rot)
        .Field("time", &RotateObject::time)
        .Field("isRight", &RotateObject::isRight);
}

void RegisterAudio() {
    // PlayBGM has no entry: GameManager::Awake starts the music from C++, while bindings can
    // pause, resume or stop it.
    Registry::Component<SoundManager>("SoundManager")
        .Method("PlayEffect", &SoundManager::PlayEffect)
        .Method("PlayEffectLoop", &SoundManager::PlayEffectLoop)
        .Method("StopEffectLoop", &SoundManager::StopEffectLoop)
        .Method("PauseBGM", &SoundManager::PauseBGM)
        .Method("ResumeBGM", &SoundManager::ResumeBGM)
        .Method("StopBGM", &SoundManager::StopBGM)
        .Method("PlayAnimEffect", &SoundManager::PlayAnimEffect);
    Registry::Component<SettingsManager>("SettingsManager")
        .Method("ToggleMusic", &SettingsManager::ToggleMusic)
        .Method("ToggleMusicEffects", &SettingsManager::ToggleMusicEffects)
        .Method("ToggleVibration", &SettingsManager::ToggleVibration);
    Registry::Component<VibrationManager>("VibrationManager")
        .Method("Vibrate", &VibrationManager::Vibrate);
}

}  // namespace

// The groups do not rely on each other's order for Base links, which all stay inside
// RegisterLevels. The helpers are private to this file, so a new group takes effect only once it
// is called from here.
void RegisterGameComponents() {
    RegisterCore();
    RegisterLevels();
    RegisterUi();
    RegisterAudio();
}
