/*
 * Plays the account service locally: it invents a demo player, asks for consent in a dialog and
 * keeps the session as one JSON text in Preferences(). Login, token and profile queries hand their
 * outcome to Deliver, which posts the callback to the service queue. These three need a successful
 * InitLogin first, while Logout, SignInDemoPlayer and StoredProfile work on the stored session
 * directly. The client id, the initialised flag and the open dialog are process-wide state; the
 * session itself is read from the preferences each time it is needed.
 */
#include "platform/sdk/account/account_sdk.hpp"

#include <array>
#include <memory>
#include <random>
#include <utility>

#include "platform/data/flat_json.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/ref.hpp"
#include "platform/engine/world.hpp"
#include "platform/i18n/shown_language.hpp"
#include "platform/prefs/preference_store.hpp"
#include "platform/sdk/account/demo_account.hpp"
#include "platform/sdk/account/demo_dialog.hpp"
#include "platform/sdk/account/demo_dialog_button.hpp"
#include "platform/sdk/account/service_callback_queue.hpp"

namespace platform {

namespace {

struct Session {
    AccessToken token;
    AccountProfile profile;
};

// No code here clears loginDialog after an answer. Login and IsLoginShowing rely on the Ref
// reading as empty once the dialog's object is destroyed.
struct State {
    std::string clientId;
    bool initialised = false;
    Ref<GameObject> loginDialog;
};

State& Module() {
    static State state;
    return state;
}

bool IsClientId(std::string_view id) {
    if (id.size() != 18) return false;
    for (char c : id)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
    return true;
}

// Tokens are secrets, so they come from the system's entropy, not the game's seeded random.
std::string RandomHex(int length) {
    static std::random_device device;
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(static_cast<std::size_t>(length));
    // Each character carries 4 random bits, so the 16 characters of a kid hold 64 bits and the 40
    // of a macKey 160.
    for (int i = 0; i < length; ++i) text.push_back(digits[device() % 16]);
    return text;
}

// Makes a new identity on every call and stores nothing; the caller decides whether to pass it to
// StoreSession.
Session NewSession() {
    static constexpr std::array<const char*, 6> avatars = {"emoji:🦊", "emoji:🐼", "emoji:🦉",
                                                           "emoji:🐯",    "emoji:🐧", "emoji:🐙"};
    static std::random_device device;
    Session session;
    session.token.kid = "kid-" + RandomHex(16);
    session.token.macKey = RandomHex(40);
    const World* world = World::CurrentOrNull();
    // The remainder runs from 0 to 8999, so the number has four digits, 1000 to 9999. The language
    // is chosen once, here, and the name keeps it; without a world it is English.
    session.profile.name = (world && ShowsChinese(*world) ? "演示玩家 " : "Demo player ") +
                           std::to_string(1000 + device() % 9000);
    session.profile.avatar = avatars[device() % avatars.size()];
    session.profile.openId = "open-" + RandomHex(20);
    session.profile.unionId = "union-" + RandomHex(20);
    return session;
}

// Writes the whole session under one key, so a new player replaces the old one in a single store
// call. LoadSession looks the members up by these same names, so change both together.
void StoreSession(const Session& session) {
    Preferences().SetString(AccountSdk::SessionKey,
                            WriteFlatJson({{"kid", session.token.kid},
                                           {"macKey", session.token.macKey},
                                           {"name", session.profile.name},
                                           {"avatar", session.profile.avatar},
                                           {"openId", session.profile.openId},
                                           {"unionId", session.profile.unionId}}));
}

std::optional<Session> LoadSession() {
    if (!Preferences().HasKey(AccountSdk::SessionKey)) return std::nullopt;
    const std::optional<FlatJsonObject> stored =
        ReadFlatJson(Preferences().GetString(AccountSdk::SessionKey));
    // Treats an empty member like a missing one, so the check below covers both.
    const auto text = [&stored](const char* key) -> std::optional<std::string> {
        const std::string* value = stored ? FindFlatJsonString(*stored, key) : nullptr;
        if (!value || value->empty()) return std::nullopt;
        return *value;
    };
    // A session needs its token and unionId; name, avatar and openId may be missing and then read
    // as "". A damaged session is left in storage, so each later load warns again until it is
    // replaced or deleted.
    if (!stored || !text("kid") || !text("macKey") || !text("unionId")) {
        LogWarning("[Account] the stored session is damaged; nobody is signed in");
        return std::nullopt;
    }
    Session session;
    session.token = {*text("kid"), *text("macKey")};
    session.profile = {text("name").value_or(""), text("avatar").value_or(""),
                       text("openId").value_or(""), *text("unionId")};
    return session;
}

// Posts the callback instead of calling it here, with the latency configured at this moment. The
// result moves into the posted function, so it does not depend on the caller's variables. An empty
// callback drops the result.
template <class T>
void Deliver(platform::Function<void(const AccountResult<T>&)> done, AccountResult<T> result) {
    if (!done) return;
    ServiceCallbackQueue::PostToCurrent(
        [done = std::move(done), result = std::move(result)] { done(result); },
        DemoAccountSettings().latencySeconds);
}

AccountFailure NotInitialised() {
    return AccountFailure::Other("the account SDK's login module is not initialised");
}

}  // namespace

void AccountSdk::InitLogin(std::string_view clientId) {
    State& state = Module();
    // A bad id also undoes an earlier successful call, so the module is never left initialised
    // with an id that was refused.
    if (!IsClientId(clientId)) {
        LogError("[Account] the client id is not 18 lowercase letters and digits; login is off");
        state.initialised = false;
        state.clientId.clear();
        return;
    }
    state.clientId = std::string(clientId);
    state.initialised = true;
}

bool AccountSdk::IsInitialised() {
    return Module().initialised;
}

const std::string& AccountSdk::ClientId() {
    return Module().clientId;
}

bool AccountSdk::IsLoginShowing() {
    return static_cast<bool>(Module().loginDialog);
}

void AccountSdk::Login(TokenCallback done) {
    State& state = Module();
    World* world = World::CurrentOrNull();
    // A missing world gets the same answer as a missing InitLogin, since the dialog cannot be
    // created without one.
    if (!state.initialised || !world) {
        Deliver(std::move(done), AccountResult<AccessToken>::Failed(NotInitialised()));
        return;
    }
    if (state.loginDialog) {
        Deliver(std::move(done), AccountResult<AccessToken>::Failed(
                                     AccountFailure::Other("a login is already in progress")));
        return;
    }
    // Created before the player answers, so that the name and picture in the dialog are the ones
    // stored on acceptance. On a cancel the session is dropped unstored.
    const Session session = NewSession();
    DemoDialog* dialog = DemoDialog::Create(
        *world, "DemoSignInDialog", "游戏商店 · Game Store", "登录 / Sign in",
        session.profile.name +
            "\n\n本游戏请求使用你的昵称和头像\nThis game asks for your name and picture");
    dialog->picture = session.profile.avatar;
    dialog->bodyHeight = 330;
    state.loginDialog = &dialog->gameObject();

    // Both buttons share one answer, so that two taps in one frame answer once.
    auto pending = std::make_shared<TokenCallback>(std::move(done));
    const Ref<GameObject> dialogRef(&dialog->gameObject());
    // Holds a Ref rather than a pointer, because the dialog may already be gone when a button runs
    // this.
    auto close = [dialogRef] {
        if (GameObject* object = dialogRef.get()) object->world().Destroy(object);
    };
    DemoDialogButton* signIn = dialog->AddButton(
        "DemoSignInButton", "使用演示账号登录 / Sign in", [pending, close, session] {
            if (!*pending) return;
            // Stored before the answer is posted, so a callback that asks for the current token or
            // profile finds this session.
            StoreSession(session);
            Log("[Account] signed in as " + session.profile.name);
            close();
            // The exchange empties the shared callback, which is what both buttons test first. If
            // sign in and cancel are tapped in one frame, the first posts its result and the
            // second returns without storing or closing anything.
            Deliver(std::exchange(*pending, nullptr),
                    AccountResult<AccessToken>::Success(session.token));
        });
    DemoDialogButton* cancel = dialog->AddButton(
        "DemoSignInCancel", "取消 / Cancel",
        [pending, close] {
            if (!*pending) return;
            close();
            Deliver(std::exchange(*pending, nullptr),
                    AccountResult<AccessToken>::Failed(AccountFailure::Account(
                        AccountFailure::CodeCancelled, "the player cancelled the login")));
        },
        Color::Hex(0xf1f3f8), Color::Hex(0x2b2d42));

    const DemoAccountConfig& config = DemoAccountSettings();
    // A configured answer taps the real button, so it takes the same path as a player's tap. The
    // result then arrives after answerSeconds plus the delivery latency. The Ref covers a dialog
    // that was answered or destroyed before that.
    if (config.signIn != DemoAccountConfig::SignIn::Ask) {
        const Ref<DemoDialogButton> answer(
            config.signIn == DemoAccountConfig::SignIn::Accept ? signIn : cancel);
        ServiceCallbackQueue::Post(
            *world,
            [answer] {
                if (DemoDialogButton* button = answer.get()) button->Tap();
            },
            config.answerSeconds);
    }
}

void AccountSdk::GetCurrentAccessToken(TokenCallback done) {
    if (!Module().initialised) {
        Deliver(std::move(done), AccountResult<AccessToken>::Failed(NotInitialised()));
        return;
    }
    if (DemoAccountSettings().tokenQueryFails) {
        Deliver(std::move(done), AccountResult<AccessToken>::Failed(
                                     AccountFailure::Other("the stored token could not be read")));
        return;
    }
    std::optional<AccessToken> token;
    // The session is read now, not when the callback runs, so a Logout in between does not change
    // the answer. With nobody signed in, or a damaged session, the result is a success without a
    // value.
    if (std::optional<Session> session = LoadSession()) token = session->token;
    Deliver(std::move(done), AccountResult<AccessToken>::Success(std::move(token)));
}

void AccountSdk::FetchCurrentProfile(ProfileCallback done) {
    if (!Module().initialised) {
        Deliver(std::move(done), AccountResult<AccountProfile>::Failed(NotInitialised()));
        return;
    }
    if (DemoAccountSettings().profileFails) {
        // Reported as an account error with a code, unlike the failed token query above, which is
        // of kind Other; callers can tell the two apart with IsAccountError.
        Deliver(std::move(done),
                AccountResult<AccountProfile>::Failed(AccountFailure::Account(
                    AccountFailure::CodeNetwork, "network error while fetching the profile")));
        return;
    }
    std::optional<AccountProfile> profile;
    if (std::optional<Session> session = LoadSession()) profile = session->profile;
    Deliver(std::move(done), AccountResult<AccountProfile>::Success(std::move(profile)));
}

void AccountSdk::Logout() {
    // Tests for the key, not for a readable session, so a damaged one is removed as well.
    if (!Preferences().HasKey(SessionKey)) return;
    Preferences().DeleteKey(SessionKey);
    Log("[Account] signed out");
}

// Signs in at once, without dialog, callback or InitLogin, and replaces any session stored before.
AccountProfile AccountSdk::SignInDemoPlayer() {
    const Session session = NewSession();
    StoreSession(session);
    return session.profile;
}

std::optional<AccountProfile> AccountSdk::StoredProfile() {
    std::optional<Session> session = LoadSession();
    if (!session) return std::nullopt;
    return session->profile;
}

std::string AccountSdk::MaskSecrets(std::string_view storedSession) {
    std::optional<FlatJsonObject> stored = ReadFlatJson(storedSession);
    // Text that cannot be parsed is masked whole, since there is no telling where a secret sits in
    // it.
    if (!stored) return std::string(MaskedSecret);
    for (FlatJsonMember& member : *stored) {
        // Secrets are recognised by member name, so a new secret in StoreSession must be added
        // here too.
        if (member.key == "kid" || member.key == "macKey") {
            member.value = MaskedSecret;
            // Set because the member may have held something other than a string, while the mask
            // is one.
            member.isString = true;
        }
    }
    return WriteFlatJson(std::move(*stored));
}

}  // namespace platform
