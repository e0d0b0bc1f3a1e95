// The two ways a one-time code travels.
#pragma once

#include <QString>

#include <optional>

namespace nv {

enum class OTPChannel { sms, email };

inline QString otpChannelName(OTPChannel channel)
{
    return channel == OTPChannel::sms ? QStringLiteral("sms") : QStringLiteral("email");
}

// Exactly "sms" or "email"; any other text names no channel.
inline std::optional<OTPChannel> otpChannelFrom(const QString& raw)
{
    if (raw == u"sms")
        return OTPChannel::sms;
    if (raw == u"email")
        return OTPChannel::email;
    return std::nullopt;
}

} // namespace nv
