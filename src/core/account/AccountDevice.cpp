/*
 * Builds device records from JSON objects, each key read on its own, so a missing optional value
 * leaves only its own field empty. An entry without a readable id yields no record at all.
 */
#include "core/account/AccountDevice.h"

#include "core/account/DeviceRead.h"
#include "core/account/NVDeepDevice.h"
#include "core/base/JSONRead.h"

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
    DeviceRead::readState(d, o);
    // A state outside NVDeepDevice's set leaves deepFocus empty, while its reason and date are
    // still read below, so they can be present without a state.
    if (const auto deep = text("deep_focus"); deep && NVDeepDevice::states().contains(*deep))
        d.deepFocus = deep;
    d.deepFocusReason = text("deep_focus_reason");
    d.deepFocusSince = date("deep_focus_since");
    return d;
}

QList<AccountDevice> AccountDevice::list(const QJsonValue& value)
{
    return JSONRead::list<AccountDevice>(value);
}

} // namespace nv
