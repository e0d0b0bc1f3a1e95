// A one-time code the engine has sent: the id the check quotes back, the wait
// before another may be asked for, how long it stays valid, where it went and
// the offer of the other channel.
#pragma once

#include "core/account/NVOTPFallback.h"

#include <QDateTime>
#include <QString>

#include <cmath>
#include <limits>
#include <optional>

namespace nv {

struct OTPChallenge {
    QString id;
    double resendAfter = 30; // never below 30
    double expiresIn = 600;
    std::optional<QString> sentTo;
    std::optional<NVOTPFallback> fallback;

    bool operator==(const OTPChallenge&) const = default;

    // Whole seconds until another code may be asked for, a part of a second
    // counting as a whole one; 0 once it may. A wait of any length counts
    // down: past the range of an int it stays at the largest one.
    static int resendLeft(const QDateTime& sentAt, double resendAfter, const QDateTime& now)
    {
        const double left = resendAfter - double(sentAt.msecsTo(now)) / 1000.0;
        if (!(left > 0))
            return 0;
        return left >= double(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max() : int(std::ceil(left));
    }
};

} // namespace nv
