// What a one-time code check came to: signed in, sign-up needed, the device
// limit reached, under 18, or a failure.
#pragma once

#include "core/account/AccountError.h"
#include "core/account/AccountUser.h"
#include "core/account/DeviceInfo.h"
#include "core/account/LegalInfo.h"

#include <QList>

#include <variant>

namespace nv {

struct VerifyOutcome {
    struct SignedIn {
        AccountUser user;
        bool operator==(const SignedIn&) const = default;
    };
    struct SignupRequired {
        LegalInfo legal;
        bool operator==(const SignupRequired&) const = default;
    };
    struct DeviceLimit {
        QList<DeviceInfo> devices; // the devices this one may replace
        bool operator==(const DeviceLimit&) const = default;
    };
    struct Failed {
        AccountError error;
        bool operator==(const Failed&) const = default;
    };
    struct Under18 {
        bool operator==(const Under18&) const = default;
    };

    std::variant<SignedIn, SignupRequired, DeviceLimit, Failed, Under18> value;

    template <typename T>
    bool is() const { return std::holds_alternative<T>(value); }
    template <typename T>
    const T* get() const { return std::get_if<T>(&value); }

    bool operator==(const VerifyOutcome&) const = default;
};

} // namespace nv
