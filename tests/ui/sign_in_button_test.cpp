// The seven-day sign-in calendar through the play scene as it ships: which days are locked,
// open and signed across start dates, the month reset, and claiming days with the coins
// flying to the counter. Today is set on the platform's calendar.
#include "ui/sign_in_button.hpp"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/data.hpp"
#include "platform/calendar/today.hpp"
#include "platform/i18n/device_language.hpp"
#include "platform/i18n/localization.hpp"
#include "platform/prefs/preference_store.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_animation.hpp"
#include "platform/ui/view.hpp"
#include "tests/platform/sdk/account/demo_screen_taps.hpp"
#include "tests/support/reward_scene_fixture.hpp"
#include "ui/coin_pool.hpp"
#include "ui/sign_in_locked_day.hpp"
#include "ui/sign_in_manager.hpp"

namespace {

using platform::LogLevel;

// The start dates in the tests are chosen by their distance from this day: 20270308, for instance,
// is two days back.
constexpr platform::LocalDate kToday{2027, 3, 10};

class SignInTest : public RewardSceneFixture {
  protected:
    // Today is state shared by the whole process. It is set before a test can load the scene, and
    // cleared afterwards so that later tests do not inherit it.
    SignInTest() { platform::SetToday(kToday); }
    ~SignInTest() override { platform::ClearToday(); }

    // Stored dates and signed days have to be written before this call, because loading the scene
    // already reads them and may reset them. A failed ASSERT in here leaves this helper, not the
    // test that called it.
    void Open() {
        Load();
        ui->signInButton->Click();
        RunFor(0.5);
        ASSERT_TRUE(ui->signInView->IsVisible());
    }
    // The days and the note are worked out as the view shows, so this makes a change in the stored
    // values visible.
    void Reopen() {
        ui->signInView->Hide();
        RunFor(0.5);
        ui->signInView->Show();
        RunFor(0.5);
    }
    // Found by its path while the view is open, and null if there is no such day.
    SignInButton* Day(int day) const {
        platform::GameObject* object = world->Find("SignInView/Days/Day" + std::to_string(day));
        return object ? object->GetComponent<SignInButton>() : nullptr;
    }
    // One letter per day 1..7: S signed, L locked, O open, - neither.
    std::string Calendar() const {
        std::string letters;
        for (int day = 1; day <= 7; ++day) {
            const SignInButton* button = Day(day);
            if (!button) return "missing Day" + std::to_string(day);
            // The order decides when several signs apply: signed comes before locked, and locked
            // before open. A day without a button ends the walk with a text that names it, so the
            // failed comparison tells which one is missing.
            if (button->signedObj->activeSelf())
                letters += 'S';
            else if (button->lockedObj->activeSelf())
                letters += 'L';
            else if (button->button->interactable)
                letters += 'O';
            else
                letters += '-';
        }
        return letters;
    }
    std::string StoredStart() const {
        return platform::Preferences().GetString(Data::SignInStartDateKey, "(none)");
    }
};

// What is stored before the view opens, then what is expected after it: the calendar's letters,
// the stored start date and the number of warnings. The name becomes part of the test's name, so
// it has to be unique and made of letters, digits or underscores.
struct CalendarCase {
    const char* name;
    const char* storedStart;  // nullptr: none stored
    std::vector<int> signedDays;
    const char* calendar;
    const char* startAfter;
    int warnings;
};

class SignInCalendarTest : public SignInTest, public ::testing::WithParamInterface<CalendarCase> {};

TEST_P(SignInCalendarTest, ShowsTheDaysForTheStartDate) {
    const CalendarCase& c = GetParam();
    // With null the key is left unset, as on a first start, and the game has to store today by
    // itself.
    if (c.storedStart) platform::Preferences().SetString(Data::SignInStartDateKey, c.storedStart);
    for (int day : c.signedDays) Data::SetSignIn(day, true);
    Open();
    EXPECT_EQ(Calendar(), c.calendar);
    EXPECT_EQ(StoredStart(), c.startAfter);
    EXPECT_EQ(static_cast<int>(log.Texts(LogLevel::Warning).size()), c.warnings);
    EXPECT_TRUE(log.Texts(LogLevel::Error).empty());
}

// Day 1 is open from the start, and a later day n opens n days after the start date. One day after
// the start therefore still shows "OLLLLLL", two days show "OOLLLLL" and seven open them all. A
// signed day shows S in its place, as day 2 does in "OSOOOOO".
INSTANTIATE_TEST_SUITE_P(
    StartDates, SignInCalendarTest,
    ::testing::Values(
        CalendarCase{"FreshInstall", nullptr, {}, "OLLLLLL", "20270310", 0},
        CalendarCase{"StartDate", "20270310", {}, "OLLLLLL", "20270310", 0},
        CalendarCase{"DayAfter", "20270309", {}, "OLLLLLL", "20270309", 0},
        CalendarCase{"TwoDaysAfter", "20270308", {}, "OOLLLLL", "20270308", 0},
        CalendarCase{"SevenDaysAfterWithDayTwoSigned", "20270303", {2}, "OSOOOOO", "20270303", 0},
        // A new month starts the calendar over, day 7 included.
        CalendarCase{"NewMonth", "20270227", {1, 2, 3, 4, 5, 6, 7}, "OLLLLLL", "20270310", 0},
        // The year is not compared: no reset, and every unsigned day is open.
        CalendarCase{"SameMonthOfALaterYear", "20260305", {1}, "SOOOOOO", "20260305", 0},
        // The clock was set back: only day 1 until the date comes round.
        CalendarCase{"FutureStartDate", "20270320", {}, "OLLLLLL", "20270320", 0},
        CalendarCase{"NotADate", "2027-3-1", {}, "OLLLLLL", "20270310", 1},
        CalendarCase{"NoSuchDay", "20270231", {}, "OLLLLLL", "20270310", 1}),
    [](const ::testing::TestParamInfo<CalendarCase>& info) { return info.param.name; });

TEST_F(SignInTest, TheMonthResetClearsEveryDayOfTheCalendar) {
    platform::Preferences().SetString(Data::SignInStartDateKey, "20270201");
    // Day 0 has no button in the calendar but does have a stored flag, and the reset must clear
    // that one as well.
    for (int day = 0; day <= 7; ++day) Data::SetSignIn(day, true);
    // Loading the scene is enough: the reset does not wait for the calendar to be opened.
    Load();
    for (int day = 0; day <= 7; ++day) EXPECT_FALSE(Data::GetSignIn(day)) << day;
    EXPECT_EQ(SignInManager::startDate, kToday);
}

TEST_F(SignInTest, ClaimingPaysTheRewardFliesTheCoinsAndStoresTheDay) {
    // Three days before today, so days 1 to 3 are open.
    platform::Preferences().SetString(Data::SignInStartDateKey, "20270307");
    Data::SetCoins(5);
    Open();
    ASSERT_EQ(Calendar(), "OOOLLLL");
    EXPECT_EQ(Day(1)->rewardText->text, "x 20");
    EXPECT_EQ(Day(5)->rewardText->text, "x 60");

    Day(3)->button->Click();
    // Day 3 pays 10 * 3 + 10 = 40 on top of the 5. The coins are stored at the click, while the
    // counters catch up after the flight, so leaving in mid-flight would not cost the player the
    // reward.
    EXPECT_EQ(Data::Coins(), 45);
    EXPECT_TRUE(Data::GetSignIn(3));
    EXPECT_TRUE(Day(3)->signedObj->activeSelf());
    EXPECT_FALSE(Day(3)->button->interactable);
    EXPECT_EQ(ui->coinPool->getcoin, 40);
    // The counters change when the last coin reaches the counter, a second later.
    EXPECT_EQ(ui->checkIn_CoinText->text, "5");
    RunFor(1.05);
    EXPECT_EQ(ui->checkIn_CoinText->text, "45");
    EXPECT_EQ(ui->home_CoinText->text, "45");

    // A tap on a signed day pays nothing; day 1 is still open.
    Day(3)->button->Click();
    EXPECT_EQ(Data::Coins(), 45);
    // Day 1 adds 20 to the 45. It can still be claimed after day 3, so the days need not be taken
    // in order.
    Day(1)->button->Click();
    RunFor(1.05);
    EXPECT_EQ(Data::Coins(), 65);
    EXPECT_EQ(ui->home_CoinText->text, "65");

    Reopen();
    // Read from the stored flags after the view was closed and opened: days 1 and 3 are kept as
    // signed and day 2 is still open.
    EXPECT_EQ(Calendar(), "SOSLLLL");
}

TEST_F(SignInTest, ACoinValueThatIsNotANumberReadsAsTheDefault) {
    platform::Preferences().SetString("Coins", "lots");
    Open();
    Day(1)->button->Click();
    // Day 1 pays 20, so the unreadable value counted as 25 and not as 0.
    EXPECT_EQ(Data::Coins(), 45);
}

TEST_F(SignInTest, AManagerSignInPaysAndMarksWithoutAFlightAndTheRewardsGrowByTen) {
    Load();
    Data::SetCoins(0);
    SignInManager::Instance()->SignIn(2, false);
    EXPECT_EQ(Data::Coins(), 30);
    // Checked without running a frame: with no flight to wait for, the counter changes within the
    // call.
    EXPECT_EQ(ui->home_CoinText->text, "30");
    EXPECT_TRUE(Data::GetSignIn(2));
    EXPECT_EQ(SignInManager::Instance()->currentSignInNum, 2);
    // Starts at day 0, which gives 10, and ends at day 7 with 80.
    for (int day = 0; day <= 7; ++day)
        EXPECT_EQ(SignInManager::CalculateReward(day), 10 * day + 10);
}

// What the calendar says and shows around its days, in both languages: the note under the
// heading, the claim tag of an open day, the bubble of a locked one and the home badge.
class SignInCuesTest : public SignInTest {
  protected:
    ~SignInCuesTest() override { platform::SetDeviceLanguage(""); }
    std::string Note() const { return TextAt("SignInView/Note"); }
    // A missing object, an inactive one or one without a text all give "(none)", so a failed
    // comparison shows that nothing was found.
    std::string TextAt(const std::string& path) const {
        platform::GameObject* object = world->Find(path);
        auto* text = object ? object->GetComponent<platform::Text>() : nullptr;
        return text ? text->text : "(none)";
    }
    // Unlike activeSelf, this also asks for active parents: a tag counts when it is really on
    // show.
    bool Active(const std::string& path) const {
        platform::GameObject* object = world->Find(path);
        return object && object->activeInHierarchy();
    }
    platform::GameObject* Badge() const { return world->Find("HomeView/SignInButton/Badge"); }
};

TEST_F(SignInCuesTest, TheNoteTellsWhatToTapAndWhenTheNextDayOpens) {
    // The expected texts follow from today, 10 March. Start 10 March: day 2 opens two days later,
    // on the 12th. Start 6 March: four days are open and day 1 is signed, which leaves three, and
    // the first of them, day 2, pays 30. With all seven signed the next date is the first of the
    // next month, when the calendar starts over.
    const struct {
        const char* language;
        const char* storedStart;
        std::vector<int> signedDays;
        const char* note;
    } cases[] = {
        {"Chinese", nullptr, {}, "点一下第 1 天，领取 20 金币！"},
        {"Chinese", "20270310", {1}, "都领完啦！第 2 天 3 月 12 日开放"},
        {"Chinese", "20270309", {1}, "都领完啦！第 2 天明天开放"},
        {"Chinese", "20270306", {1}, "有 3 天可以领！先点第 2 天，领取 30 金币"},
        {"Chinese", "20270303", {1, 2, 3, 4, 5, 6, 7}, "都领完啦！4 月 1 日开始新一轮签到"},
        {"English", nullptr, {}, "Tap day 1 to claim 20 coins!"},
        {"English", "20270310", {1}, "All claimed! Day 2 opens on 12 March"},
        {"English", "20270309", {1}, "All claimed! Day 2 opens tomorrow"},
        {"English", "20270306", {1}, "3 days to claim: tap day 2 for 30 coins"},
        {"English",
         "20270303",
         {1, 2, 3, 4, 5, 6, 7},
         "All claimed! A new calendar starts on 1 April"},
    };
    Open();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.note);
        platform::Localization::Find(*world)->SetLanguage(c.language);
        // The cases share one scene, so a case without a date stores today's; otherwise the date
        // of the case before it would remain.
        platform::Preferences().SetString(Data::SignInStartDateKey,
                                          c.storedStart ? c.storedStart : "20270310");
        // Writes false as well as true, for all seven days, to clear what the case before has
        // signed.
        for (int day = 1; day <= 7; ++day)
            Data::SetSignIn(day, std::find(c.signedDays.begin(), c.signedDays.end(), day) !=
                                     c.signedDays.end());
        Reopen();
        EXPECT_EQ(Note(), c.note);
    }
    EXPECT_EQ(log.Texts(LogLevel::Warning), std::vector<std::string>{});
}

TEST_F(SignInCuesTest, AnOpenDayWearsAClaimTagUntilItIsClaimedAndTheNoteMovesOn) {
    platform::SetDeviceLanguage("en-US");
    platform::Preferences().SetString(Data::SignInStartDateKey, "20270308");
    Open();
    ASSERT_EQ(Calendar(), "OOLLLLL");
    EXPECT_TRUE(Active("Days/Day1/ClaimTag"));
    EXPECT_EQ(TextAt("Days/Day2/ClaimTag/Text"), "Claim +30");
    for (int day = 3; day <= 7; ++day)
        EXPECT_FALSE(Active("Days/Day" + std::to_string(day) + "/ClaimTag")) << day;
    // With two days open the note gives their number. Once a single one is left, it changes to the
    // shorter sentence checked below.
    EXPECT_EQ(Note(), "2 days to claim: tap day 1 for 20 coins");

    Day(1)->button->Click();
    Step();
    EXPECT_FALSE(Active("Days/Day1/ClaimTag"));
    EXPECT_EQ(Note(), "Tap day 2 to claim 30 coins!");
    Day(2)->button->Click();
    Step();
    EXPECT_FALSE(Active("Days/Day2/ClaimTag"));
    // Day 3 opens three days after 8 March, on the 11th, which is tomorrow.
    EXPECT_EQ(Note(), "All claimed! Day 3 opens tomorrow");
}

TEST_F(SignInCuesTest, ATapOnALockedDayWigglesItAndSaysWhenItOpens) {
    platform::SetDeviceLanguage("zh-CN");
    platform::Preferences().SetString(Data::SignInStartDateKey, "20270309");
    Open();
    ASSERT_EQ(Calendar(), "OLLLLLL");
    // From a start on 9 March, day 2 opens on the 11th, tomorrow, and day 5 on the 14th, four days
    // from today.
    const struct {
        int day;
        const char* bubble;
    } cases[] = {{2, "第 2 天明天开放"}, {5, "第 5 天还要 4 天才开放"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.day);
        const std::string locked = "Days/Day" + std::to_string(c.day) + "/Locked";
        ASSERT_TRUE(demo_taps::Tap(*world, locked));
        Step();
        EXPECT_TRUE(Day(c.day)->GetComponent<platform::UiAnimation>()->IsPlaying());
        // The bubble's words are read from the note itself, which they replace until the wait
        // below is over.
        EXPECT_EQ(Note(), c.bubble);
        // Nothing paid, nothing opened; the note comes back after a while.
        EXPECT_FALSE(Data::GetSignIn(c.day));
        RunFor(2.6);
        EXPECT_EQ(Note(), "点一下第 1 天，领取 20 金币！");
    }
    EXPECT_EQ(Calendar(), "OLLLLLL");
}

TEST_F(SignInCuesTest, ALockedDayPastTheMonthsEndSaysANewCalendarComesFirst) {
    platform::SetDeviceLanguage("en-US");
    platform::SetToday({2027, 3, 28});
    // Day 7 would open on 3 April, but the new month resets the calendar before that. Day 3 opens
    // on 30 March, still within the month and two days from today.
    platform::Preferences().SetString(Data::SignInStartDateKey, "20270327");
    Open();
    Day(7)->lockedObj->GetComponent<SignInLockedDay>()->Nudge();
    EXPECT_EQ(Note(), "Day 7 won't open this month");
    // No wait between the two: a second nudge replaces the first one's words at once.
    Day(3)->lockedObj->GetComponent<SignInLockedDay>()->Nudge();
    EXPECT_EQ(Note(), "Day 3 opens in 2 days");
}

TEST_F(SignInCuesTest, TheHomeButtonWearsABadgeWhileADayCanBeClaimed) {
    platform::Preferences().SetString(Data::SignInStartDateKey, "20270308");
    Open();
    // Held: an inactive object is not found by name.
    const platform::Ref<platform::GameObject> badge = Badge();
    ASSERT_TRUE(badge);
    EXPECT_TRUE(badge->activeSelf());
    // Days 1 and 2 are open, two days after the start. Every claim takes one off, and at none the
    // badge goes out instead of showing 0.
    EXPECT_EQ(TextAt("HomeView/SignInButton/Badge/Count"), "2");
    Day(1)->button->Click();
    Step();
    EXPECT_EQ(TextAt("HomeView/SignInButton/Badge/Count"), "1");
    Day(2)->button->Click();
    Step();
    EXPECT_FALSE(badge->activeSelf());
    // Two days later day 3 opens: the badge is back when the home view shows again.
    platform::SetToday({2027, 3, 11});
    // The badge is worked out again as the home view shows, so the view is hidden first. Today is
    // now three days after the start, which opens day 3.
    ui->ShowHome(false);
    RunFor(0.6);
    ui->ShowHome(true);
    RunFor(0.6);
    EXPECT_TRUE(badge->activeSelf());
}

}  // namespace
