// The offer to send a one-time code over the other channel, and after how
// many seconds to offer it.
#pragma once

#include "core/account/OTPChannel.h"

#include <QJsonObject>

#include <optional>

namespace nv {

struct NVOTPFallback {
    OTPChannel channel = OTPChannel::sms;
    double offerAfter = 60;
    bool offerNow = false;

    // None without an object whose "channel" is exactly "sms" or "email".
    static std::optional<NVOTPFallback> fromJson(const std::optional<QJsonObject>& json);

    bool operator==(const NVOTPFallback&) const = default;
};

} // namespace nv
