// A code sign-in begun outside the sign-in sheet whose code the engine took
// but that needs one more step (creating the account, the device limit, or
// the under-18 refusal): who it was for, the challenge and the typed code,
// and what that step needs. The sign-in flow continues it at that step.
#pragma once

#include "core/account/DeviceInfo.h"
#include "core/account/LegalInfo.h"
#include "core/account/OTPChallenge.h"

#include <QList>
#include <QString>

#include <optional>

namespace nv {

struct SignInResume {
    enum class Step { signup, deviceLimit, under18 };

    QString who;
    OTPChallenge challenge;
    QString code;
    Step step = Step::signup;
    std::optional<LegalInfo> legal; // signup only
    QList<DeviceInfo> devices;      // deviceLimit only

    // The challenge's id, a hyphen and the step's name.
    QString id() const;
    static QString stepName(Step step);

    // The same pause: id, who and code; the legal facts and devices take no part.
    bool operator==(const SignInResume& other) const
    {
        return id() == other.id() && who == other.who && code == other.code;
    }
};

} // namespace nv
