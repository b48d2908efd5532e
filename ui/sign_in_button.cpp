/*
 * Shows one calendar day and pays it out. Refresh works out the look from the day number, the
 * stored sign-in flag and the days passed. A tap runs OnButtonClick, which signs through SignIn
 * and then turns the button off. The interactable state is what limits taps to open, unsigned
 * days, so SignIn expects that choice to be made already.
 */
#include "ui/sign_in_button.hpp"

#include <string>

#include "core/data.hpp"
#include "platform/engine/while_alive.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/text.hpp"
#include "ui/coin_wallet.hpp"
#include "ui/number_in_name.hpp"
#include "ui/sign_in_manager.hpp"
#include "ui/sign_in_outlook.hpp"
#include "ui/ui_manager.hpp"

void SignInButton::Awake() {
    button = gameObject().GetComponent<platform::Button>();
}

void SignInButton::OnEnable() {
    Refresh();
}

void SignInButton::Start() {
    if (!button) return;
    button->onClick.AddListener(
        this, platform::WhileAlive(this, [](SignInButton& self) { self.OnButtonClick(self.day); }));
}

void SignInButton::Refresh() {
    day = NumberInName(gameObject().name());
    if (rewardText) rewardText->SetText("x " + std::to_string(SignInManager::CalculateReward(day)));
    isSigned = Data::GetSignIn(day);
    const long passed = SignInManager::DaysPassed();
    const bool open = SignInOutlook::IsOpen(day, passed);
    // Day 1 never shows the lock, even when no day has passed.
    if (lockedObj) lockedObj->SetActive(day > passed && day != 1);
    if (button) button->SetInteractable(open && !isSigned);
    if (signedObj) signedObj->SetActive(isSigned);
}

void SignInButton::OnButtonClick(int signedDay) {
    SignIn(signedDay, false);
    if (button) button->SetInteractable(false);
}

void SignInButton::SignIn(int signedDay, bool isRemedy) {
    if (SignInManager* manager = SignInManager::Instance()) manager->currentSignInNum = signedDay;
    // A remedy only notes the day and hands over to the UI manager; nothing is paid or marked on
    // this path.
    if (isRemedy) {
        if (UIManager* ui = UIManager::Instance()) ui->ShowAdRewardRemedy();
        return;
    }
    if (signedObj) signedObj->SetActive(true);
    const int reward = SignInManager::CalculateReward(signedDay);
    PayCoins(reward);
    if (UIManager* ui = UIManager::Instance()) ui->ShowCoinFlight(reward, gameObject().position());
    Data::SetSignIn(signedDay, true);
    // Comes after the flag is stored, so listeners that read it find this day signed.
    if (SignInManager* manager = SignInManager::Instance()) manager->onCalendarChanged.Invoke();
}
