#pragma once

#include <string>
#include <utility>

namespace platform {

// Why an account operation failed. Two kinds: an account error, which the account service
// itself reports with a code and a message (the player cancelled, a network error), and any
// other failure (the SDK used before it was initialised, a login already running).
struct AccountFailure {
    enum class Kind { AccountError, Other };

    // Codes of account errors.
    static constexpr int CodeLoginFailed = 80000;
    static constexpr int CodeNotLoggedIn = 80001;
    static constexpr int CodeCancelled = 80002;  // the player closed the sign-in dialog
    static constexpr int CodeNetwork = 80003;

    Kind kind = Kind::Other;
    int code = 0;  // account errors only
    std::string message;

    static AccountFailure Account(int code, std::string message) {
        return {Kind::AccountError, code, std::move(message)};
    }
    static AccountFailure Other(std::string message) {
        return {Kind::Other, 0, std::move(message)};
    }

    bool IsAccountError() const { return kind == Kind::AccountError; }
    // One line for the log: "account error 80003: network error ..." or the message alone.
    std::string Description() const {
        if (!IsAccountError()) return message;
        return "account error " + std::to_string(code) + ": " + message;
    }
};

}  // namespace platform
