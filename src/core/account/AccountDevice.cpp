#include "core/account/AccountDevice.h"

#include "core/account/DeviceRead.h"
#include "core/account/NVDeepDevice.h"
#include "core/base/JSONRead.h"

#include <QJsonArray>

namespace nv {

std::optional<AccountDevice> AccountDevice::fromJson(const QJsonObject& o)
{
    const auto text = [&](const char* key) { return JSONRead::string(o.value(QLatin1String(key))); };
    const auto date = [&](const char* key) { return JSONRead::date(o.value(QLatin1String(key))); };
    const auto id = text("id");
    if (!id)
        return std::nullopt;
    AccountDevice d;
    d.id = *id;
    d.name = text("name");
    d.platform = text("platform");
    d.protection = text("protection");
    // The opposite order from the device list's record.
    d.reason = text("reason");
    if (!d.reason)
        d.reason = text("protection_reason");
    d.lastSeen = date("last_seen");
    if (d.protection == u"off") {
        d.offSince = date("off_since");
        d.offConfirmed = DeviceRead::strictBool(o.value(QStringLiteral("off_confirmed")));
    }
    d.asleep = JSONRead::bool_(o.value(QStringLiteral("asleep"))).value_or(false);
    if (d.asleep)
        d.asleepSince = date("asleep_since");
    d.notConfirmed = JSONRead::bool_(o.value(QStringLiteral("not_confirmed"))).value_or(false);
    if (d.notConfirmed)
        d.notConfirmedSince = date("not_confirmed_since");
    if (const auto deep = text("deep_focus"); deep && NVDeepDevice::states().contains(*deep))
        d.deepFocus = deep;
    d.deepFocusReason = text("deep_focus_reason");
    d.deepFocusSince = date("deep_focus_since");
    return d;
}

QList<AccountDevice> AccountDevice::list(const QJsonValue& value)
{
    QList<AccountDevice> out;
    for (const QJsonValue& e : value.toArray()) {
        if (!e.isObject())
            continue;
        if (auto d = fromJson(e.toObject()))
            out.append(*d);
    }
    return out;
}

} // namespace nv
