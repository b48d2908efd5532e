/*
 * Runs the play-time check as a chain: a start leads to a scripted code, a remembered age range or
 * the verification dialog, and an age range goes through Evaluate, which weighs it against the
 * clock. The outcomes meet in Report, which delivers one code to the handler later through the
 * callback queue. One process-wide State holds the configuration, the handler, the open screens
 * and a generation number; Init raises that number so that results still queued from an earlier
 * run are dropped.
 */
#include "platform/sdk/playtime/play_time_kit.hpp"

#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "platform/engine/game_object.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/number_text.hpp"
#include "platform/engine/ref.hpp"
#include "platform/engine/world.hpp"
#include "platform/prefs/preference_store.hpp"
#include "platform/sdk/account/account_sdk.hpp"
#include "platform/sdk/account/demo_account.hpp"
#include "platform/sdk/account/demo_dialog.hpp"
#include "platform/sdk/account/demo_dialog_button.hpp"
#include "platform/sdk/account/service_callback_queue.hpp"
#include "platform/sdk/playtime/play_time_code.hpp"

namespace platform {

namespace {

// Lower bounds of the age ranges the verification offers.
constexpr int ChildRange = 0;
constexpr int MinorRange = 8;
constexpr int AdultRange = 18;

struct State {
    PlayTimeConfig config;
    bool initialised = false;
    PlayTimeKit::ResultHandler handler;
    bool checking = false;
    int starts = 0;
    int ageRange = -1;
    unsigned generation = 0;  // counts Inits, so a result from before one is dropped
    // Screens opened since the last Init. One closed by its own button stays listed, so a Ref has
    // to be tested through get() before use.
    std::vector<Ref<GameObject>> screens;
};

State& Kit() {
    static State state;
    return state;
}

std::string AgeKey(std::string_view unionId) {
    return std::string(PlayTimeKit::StoragePrefix) + "age." + std::string(unionId);
}

// Minutes after midnight as hours and minutes: 1200 gives "20:00", and 1445 wraps past midnight to
// "00:05".
std::string ClockText(int minutes) {
    return PaddedInt(minutes / 60 % 24, 2) + ":" + PaddedInt(minutes % 60, 2);
}

void CloseScreens() {
    for (const Ref<GameObject>& screen : Kit().screens)
        if (GameObject* object = screen.get()) object->world().Destroy(object);
    Kit().screens.clear();
}

void Close(const Ref<GameObject>& screen) {
    if (GameObject* object = screen.get()) object->world().Destroy(object);
}

// Queues the result instead of calling the handler directly, so a check stays marked as running
// until delivery. The generation is captured now and compared at delivery. The running mark is
// cleared before the handler is called, which lets the handler start another check at once.
void Report(int code, std::string message) {
    State& kit = Kit();
    Log("[PlayTime] result " + std::to_string(code));
    const unsigned generation = kit.generation;
    ServiceCallbackQueue::PostToCurrent(
        [generation, code, message = std::move(message)] {
            State& now = Kit();
            if (now.generation != generation) return;  // set up again since: a new run
            now.checking = false;
            if (now.handler) {
                const PlayTimeKit::ResultHandler handler = now.handler;  // it may set another one
                handler(code, message);
            }
        },
        DemoAccountSettings().latencySeconds);
}

// Answers a screen by itself after a while when the tester scripted the answer.
void ScriptAnswer(World& world, DemoDialogButton* button) {
    if (!button) return;
    const Ref<DemoDialogButton> answer(button);
    ServiceCallbackQueue::Post(
        world,
        [answer] {
            // The screen may be gone before the delay ends, closed by a tap or by Init; the Ref
            // then yields nothing and no tap happens.
            if (DemoDialogButton* live = answer.get()) live->Tap();
        },
        DemoAccountSettings().answerSeconds);
}

void ShowRestriction(World& world, int clock) {
    DemoDialog* notice = DemoDialog::Create(
        world, "DemoPlayTimeNotice", "健康游戏 · Play-time check", "健康游戏提示 / Notice",
        "未成年人仅可在 " + ClockText(PlayTimeKit::MinorPlayStart) + "–" +
            ClockText(PlayTimeKit::MinorPlayEnd) + " 游戏，现在是 " + ClockText(clock) +
            "。\n\nMinors may play only from " + ClockText(PlayTimeKit::MinorPlayStart) + " to " +
            ClockText(PlayTimeKit::MinorPlayEnd) + "; it is " + ClockText(clock) + " now.",
        Color::Hex(0xe07a2f));
    notice->picture = "emoji:⏰";
    const Ref<GameObject> screen(&notice->gameObject());
    // Listed so that Init can close the notice. Its button only closes it: the result is reported
    // without waiting for the player.
    Kit().screens.push_back(screen);
    notice->AddButton(
        "DemoPlayTimeNoticeOk", "知道了 / OK", [screen] { Close(screen); }, Color::Hex(0xe07a2f));
}

// Turns the lower bound of an age range into a result. For a minor the end of the period is
// exclusive: at 20:30 (1230) the range 8 passes, at 21:00 (1260) it is refused. The clock is read
// on each call, so a minor refused earlier can pass on a later start.
void Evaluate(int ageRange) {
    State& kit = Kit();
    kit.ageRange = kit.config.useAgeRange ? ageRange : -1;
    if (ageRange >= AdultRange) {
        Report(PlayTimeCode::LoginSuccess, "login allowed");
        return;
    }
    if (ageRange < MinorRange) {
        Report(PlayTimeCode::AgeLimit, "below the game's age rating");
        return;
    }
    // Without a world no time can be added, so the configured clock value is used as it stands and
    // no notice is shown.
    World* world = World::CurrentOrNull();
    const int clock =
        world ? PlayTimeKit::ClockMinutes(*world) : DemoAccountSettings().clockMinutes;
    if (clock >= PlayTimeKit::MinorPlayStart && clock < PlayTimeKit::MinorPlayEnd) {
        Report(PlayTimeCode::LoginSuccess, "login allowed inside the play period");
        return;
    }
    if (world) ShowRestriction(*world, clock);
    Report(PlayTimeCode::PeriodRestrict, "outside the minors' play period");
}

void ShowVerification(World& world, const std::string& unionId) {
    DemoDialog* dialog = DemoDialog::Create(
        world, "DemoVerifyDialog", "健康游戏 · Play-time check", "实名认证 / Identity check",
        "进入游戏前请完成实名认证，选择你的年龄段。\n\nPlease tell us your age before playing.",
        Color::Hex(0x2f9e6e));
    dialog->picture = "emoji:🪪";
    const Ref<GameObject> screen(&dialog->gameObject());
    Kit().screens.push_back(screen);
    // One answer per screen, however many taps arrive.
    auto answered = std::make_shared<bool>(false);
    // Makes the tap action for one age range. The flag is shared by all the buttons' actions, here
    // and in `reported`, so the exchange returns false only for the first tap. The range is stored
    // under the player's key before it is evaluated, so it is remembered even when the result is a
    // refusal.
    const auto verified = [screen, answered, unionId](int range) {
        return [screen, answered, unionId, range] {
            if (std::exchange(*answered, true)) return;
            Close(screen);
            Preferences().SetInt(AgeKey(unionId), range);
            Evaluate(range);
        };
    };
    // Ends the check without storing a range, so stopping or switching account does not count as a
    // verification.
    const auto reported = [screen, answered](int code, const char* message) {
        return [screen, answered, code, message] {
            if (std::exchange(*answered, true)) return;
            Close(screen);
            Report(code, message);
        };
    };
    const Color green = Color::Hex(0x2f9e6e);
    const Color plain = Color::Hex(0xf1f3f8);
    const Color ink = Color::Hex(0x2b2d42);
    DemoDialogButton* adult = dialog->AddButton("DemoAgeAdult", "已满 18 周岁 / 18 or older",
                                                verified(AdultRange), green);
    DemoDialogButton* minor =
        dialog->AddButton("DemoAgeMinor", "8–17 周岁 / 8 to 17", verified(MinorRange), green);
    DemoDialogButton* child =
        dialog->AddButton("DemoAgeChild", "未满 8 周岁 / under 8", verified(ChildRange), green);
    DemoDialogButton* stop = dialog->AddButton(
        "DemoVerifyStop", "暂不认证 / Not now",
        reported(PlayTimeCode::RealNameStop, "real-name verification stopped"), plain, ink);
    if (Kit().config.showSwitchAccount)
        dialog->AddButton("DemoSwitchAccount", "切换账号 / Switch account",
                          reported(PlayTimeCode::SwitchAccount, "the player switches account"),
                          plain, ink);

    using Verification = DemoAccountConfig::Verification;
    // A scripted answer taps the real button after a delay, so it takes the same path as a
    // player's tap, storing the range included. Ask leaves the dialog waiting.
    switch (DemoAccountSettings().verification) {
        case Verification::Ask:
            break;
        case Verification::Adult:
            ScriptAnswer(world, adult);
            break;
        case Verification::Minor:
            ScriptAnswer(world, minor);
            break;
        case Verification::Child:
            ScriptAnswer(world, child);
            break;
        case Verification::Stop:
            ScriptAnswer(world, stop);
            break;
    }
}

// An empty id is refused first, so it can never match an empty client id.
bool IsGameId(std::string_view id) {
    return !id.empty() && AccountSdk::IsInitialised() && id == AccountSdk::ClientId();
}

}  // namespace

// Starts a new run. The handler is kept, so it need not be set again, and remembered age ranges
// stay in storage. Raising the generation is what silences results already queued; closing the
// screens stops the unanswered ones from producing any.
void PlayTimeKit::Init(const PlayTimeConfig& config) {
    State& kit = Kit();
    CloseScreens();
    kit.config = config;
    kit.initialised = true;
    kit.checking = false;
    kit.starts = 0;
    kit.ageRange = -1;
    ++kit.generation;
}

bool PlayTimeKit::IsInitialised() {
    return Kit().initialised;
}

const PlayTimeConfig& PlayTimeKit::Config() {
    return Kit().config;
}

void PlayTimeKit::SetResultHandler(ResultHandler handler) {
    Kit().handler = std::move(handler);
}

bool PlayTimeKit::IsChecking() {
    return Kit().checking;
}

int PlayTimeKit::StartCount() {
    return Kit().starts;
}

int PlayTimeKit::AgeRange() {
    return Kit().ageRange;
}

// Adds whole elapsed minutes to the configured time and wraps at midnight: a clock set to 1439
// after 150 seconds adds 2 and gives 1441 % 1440 = 1, which is 00:01.
int PlayTimeKit::ClockMinutes(const World& world) {
    const long elapsed = static_cast<long>(std::floor(world.time().unscaledTime / 60));
    return static_cast<int>((DemoAccountSettings().clockMinutes + elapsed) % (24 * 60));
}

void PlayTimeKit::StartupWithStoreAccount(std::string_view unionId) {
    State& kit = Kit();
    // Counted before the running check is tested, so ignored starts are included.
    ++kit.starts;
    if (kit.checking) {
        LogWarning("[PlayTime] a check is already running; this start is ignored");
        return;
    }
    Log("[PlayTime] check started");
    // Set before the first possible Report, because the delivery of the result is what clears it
    // again.
    kit.checking = true;
    World* world = World::CurrentOrNull();
    if (!kit.initialised || !IsGameId(kit.config.gameId) || unionId.empty() || !world) {
        Report(PlayTimeCode::InvalidClientOrNetwork,
               unionId.empty() ? "no store player" : "invalid client");
        return;
    }
    const DemoAccountConfig& settings = DemoAccountSettings();
    // A forced code wins over stored ranges and the dialog, but not over the client and player
    // checks above.
    if (settings.kitResult) {
        Report(*settings.kitResult, "scripted result");
        return;
    }
    const std::string key = AgeKey(unionId);
    // A remembered range is used only when the player is to be asked. A scripted verification
    // shows the dialog each time, and a scripted age replaces the stored range.
    if (settings.verification == DemoAccountConfig::Verification::Ask &&
        Preferences().HasKey(key)) {
        Evaluate(Preferences().GetInt(key));
        return;
    }
    ShowVerification(*world, std::string(unionId));
}

}  // namespace platform
