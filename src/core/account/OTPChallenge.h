// A one-time code the engine has sent: the id the check quotes back, the wait
// before another may be asked for, how long it stays valid, where it went and
// the offer of the other channel.
#pragma once

#include "core/account/NVOTPFallback.h"

#include <QDateTime>
#include <QString>

#include <cmath>
#include <optional>

namespace nv {

struct OTPChallenge {
    QString id;
    double resendAfter = 30; // never below 30
    double expiresIn = 600;
    std::optional<QString> sentTo;
    std::optional<NVOTPFallback> fallback;

    bool operator==(const OTPChallenge&) const = default;

    // A wait or a lifetime from the answer, in seconds; one longer than a day
    // reads as none given, since the sheets count it down in whole seconds.
    static std::optional<double> seconds(std::optional<double> given)
    {
        constexpr double kDay = 86'400;
        return given && *given <= kDay ? given : std::nullopt;
    }

    // Whole seconds until another code may be asked for, a part of a second
    // counting as a whole one; 0 once it may.
    static int resendLeft(const QDateTime& sentAt, double resendAfter, const QDateTime& now)
    {
        const double left = resendAfter - double(sentAt.msecsTo(now)) / 1000.0;
        return left > 0 ? int(std::ceil(left)) : 0;
    }
};

} // namespace nv
