#pragma once

#include "core/singleton.hpp"
#include "platform/calendar/local_date.hpp"
#include "platform/engine/event.hpp"

// The seven-day sign-in calendar: its start date (stored as "yyyyMMdd" under
// Data::SignInStartDateKey), the rewards, and the payment of a day. Day 1 can be claimed at
// once; day N (2..7) opens once N whole days have passed since the start date. The first
// start in a new calendar month starts the calendar over. Today comes from platform::Today().
class SignInManager : public Singleton<SignInManager> {
    PLATFORM_COMPONENT(SignInManager, Singleton<SignInManager>)
  public:
    // The days whose flags a new calendar clears: every button's day (1..7) and day 0.
    static constexpr int LastDay = 7;

    // The start date as read when the manager started (renewed by a month reset).
    inline static platform::LocalDate startDate;
    // The day of the last sign-in request: what a make-up video pays.
    int currentSignInNum = 0;
    // Fires after a day was claimed and after the start step (which may start a new
    // calendar): for what tells the player about the calendar (its note, the home badge).
    platform::Event<> onCalendarChanged;

    // First frame: reads the start date; in a month other than today's (the year is not
    // compared) clears the days' flags and starts the calendar today. Stores today when no
    // start date is stored, or when the stored one is not a "yyyyMMdd" date (with a warning).
    void Start() override;

    // Coins of `day`: Data::SignInRewardBase x day + Data::SignInRewardBase.
    static int CalculateReward(int day);
    // The stored start date, or today when none (or none readable) is stored.
    static platform::LocalDate LoadStartDate();
    static void SaveStartDate(const platform::LocalDate& date);
    // Whole days from the start date to today; negative when the start date is in the future.
    static long DaysPassed();

    // Records `day`; a remedy asks for a rewarded video that pays it (UIManager), otherwise
    // pays the day's reward, refreshes the coin labels and stores the day as signed.
    void SignIn(int day, bool isRemedy);
    // Pays the reward of currentSignInNum; marks nothing and refreshes nothing.
    void OnRewardSignInCallback();

    // Starts (listen true) or stops calling `method` of `receiver` on every
    // onCalendarChanged; starting also calls it once now.
    template <class T>
    static void FollowCalendar(T* receiver, void (T::*method)(), bool listen) {
        if (SignInManager* manager = listen ? Instance() : Existing()) {
            if (listen)
                manager->onCalendarChanged.AddListener(receiver, method);
            else
                manager->onCalendarChanged.RemoveListener(receiver, method);
        }
        if (listen) (receiver->*method)();
    }
};
