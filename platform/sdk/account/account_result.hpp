#pragma once

#include <optional>
#include <utility>

#include "platform/sdk/account/account_failure.hpp"

namespace platform {

// The outcome of an asynchronous account operation: a success, which may carry nothing (no
// stored token, nobody signed in), or a failure.
template <class T>
struct AccountResult {
    std::optional<T> value;                 // a success's value, if it has one
    std::optional<AccountFailure> failure;  // set exactly when the operation failed

    static AccountResult Success(std::optional<T> result) {
        return {std::move(result), std::nullopt};
    }
    static AccountResult Failed(AccountFailure why) { return {std::nullopt, std::move(why)}; }

    bool ok() const { return !failure.has_value(); }
};

}  // namespace platform
