// The readers the two device records share.
#pragma once

#include "core/base/JSONRead.h"

#include <QJsonObject>
#include <QJsonValue>

#include <optional>

namespace nv::DeviceRead {

// Only a JSON true or false (the numbers 1 and 0 too); text reads as absent.
std::optional<bool> strictBool(const QJsonValue& v);

// The off, sleep and confirmation state both records carry, read once the
// record's protection is known: the off members count only while it is off,
// and each "since" only while its state holds.
template <typename Device>
void readState(Device& d, const QJsonObject& o)
{
    const auto date = [&](const char* key) { return JSONRead::date(o.value(QLatin1String(key))); };
    if (d.protection == u"off") {
        d.offSince = date("off_since");
        d.offConfirmed = strictBool(o.value(QStringLiteral("off_confirmed")));
    }
    d.asleep = JSONRead::bool_(o.value(QStringLiteral("asleep"))).value_or(false);
    if (d.asleep)
        d.asleepSince = date("asleep_since");
    d.notConfirmed = JSONRead::bool_(o.value(QStringLiteral("not_confirmed"))).value_or(false);
    if (d.notConfirmed)
        d.notConfirmedSince = date("not_confirmed_since");
}

} // namespace nv::DeviceRead
