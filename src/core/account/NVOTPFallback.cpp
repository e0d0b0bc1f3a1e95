/*
 * Reads the offer of the other code channel, where an unknown channel voids the whole offer but a
 * missing delay or flag takes a default.
 */
#include "core/account/NVOTPFallback.h"

#include "core/base/JSONRead.h"

#include <algorithm>

namespace nv {

std::optional<NVOTPFallback> NVOTPFallback::fromJson(const std::optional<QJsonObject>& json)
{
    if (!json)
        return std::nullopt;
    const auto channel = otpChannelFrom(JSONRead::string(json->value(QStringLiteral("channel"))).value_or(QString()));
    if (!channel)
        return std::nullopt;
    NVOTPFallback f;
    f.channel = *channel;
    // Missing gives 60; 0 or -5 is raised to 1.
    f.offerAfter = std::max(JSONRead::double_(json->value(QStringLiteral("offer_after_seconds"))).value_or(60.0), 1.0);
    f.offerNow = JSONRead::bool_(json->value(QStringLiteral("offer_now"))).value_or(false);
    return f;
}

} // namespace nv
