/*
 * Keeps the sign-in calendar in preferences and in the per-day flags of Data, and pays a day's
 * coins through PayCoins. Start settles the start date before listeners hear of it; SignIn then
 * pays at once or, for a remedy, leaves the payment to OnRewardSignInCallback after the video.
 * currentSignInNum carries the day from the request to that later payment.
 */
#include "ui/sign_in_manager.hpp"

#include <optional>
#include <string>

#include "core/data.hpp"
#include "platform/calendar/today.hpp"
#include "platform/engine/log.hpp"
#include "platform/prefs/preference_store.hpp"
#include "ui/coin_wallet.hpp"
#include "ui/ui_manager.hpp"

namespace {

// The stored start date; nullopt when none is stored or it is not a "yyyyMMdd" date.
std::optional<platform::LocalDate> StoredStartDate() {
    const platform::PreferenceStore& store = platform::Preferences();
    if (!store.HasKey(Data::SignInStartDateKey)) return std::nullopt;
    return platform::ParseYyyyMmDd(store.GetString(Data::SignInStartDateKey));
}

}  // namespace

void SignInManager::Start() {
    const platform::LocalDate today = platform::Today();
    const std::optional<platform::LocalDate> stored = StoredStartDate();
    if (!stored && platform::Preferences().HasKey(Data::SignInStartDateKey)) {
        platform::LogWarning("SignInManager: stored start date '" +
                             platform::Preferences().GetString(Data::SignInStartDateKey) +
                             "' is not a yyyyMMdd date; the calendar starts today");
    }
    // With nothing readable stored, startDate equals today, so the months match, the flags stay
    // and only the date is saved below.
    startDate = stored ? *stored : today;
    if (startDate.month != today.month) {
        // Every day of the calendar, so that day 7 can be claimed again in the new month.
        for (int day = 0; day <= LastDay; ++day) Data::SetSignIn(day, false);
        startDate = today;
        SaveStartDate(startDate);
    } else if (!stored) {
        SaveStartDate(today);
    }
    // Fired last, because listeners such as SignInNote read the stored date and flags again.
    onCalendarChanged.Invoke();
}

int SignInManager::CalculateReward(int day) {
    // Day 3 pays four times the base.
    return Data::SignInRewardBase * day + Data::SignInRewardBase;
}

platform::LocalDate SignInManager::LoadStartDate() {
    const std::optional<platform::LocalDate> stored = StoredStartDate();
    return stored ? *stored : platform::Today();
}

void SignInManager::SaveStartDate(const platform::LocalDate& date) {
    platform::Preferences().SetString(Data::SignInStartDateKey, platform::FormatYyyyMmDd(date));
}

long SignInManager::DaysPassed() {
    return platform::DaysBetween(LoadStartDate(), platform::Today());
}

void SignInManager::SignIn(int day, bool isRemedy) {
    // Set before the branch, because the video's reward comes later and carries no day.
    currentSignInNum = day;
    if (isRemedy) {
        if (UIManager* ui = UIManager::Instance()) ui->ShowAdRewardRemedy();
        return;
    }
    PayCoins(CalculateReward(day));
    if (UIManager* ui = UIManager::Instance()) ui->UpdateCoinsInfo();
    // The flag has to be stored before the event, or SignInNote would still find the day unsigned.
    Data::SetSignIn(day, true);
    onCalendarChanged.Invoke();
}

void SignInManager::OnRewardSignInCallback() {
    PayCoins(CalculateReward(currentSignInNum));
}
