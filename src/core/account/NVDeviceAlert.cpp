/*
 * Flattens the account's map of device alerts into a sorted list of records. The map key becomes
 * the device id, and each remaining field is read on its own, so one bad member does not cost the
 * record.
 */
#include "core/account/NVDeviceAlert.h"

#include "core/base/JSONRead.h"

#include <QJsonObject>

#include <algorithm>

namespace nv {

QList<NVDeviceAlert> NVDeviceAlert::list(const QJsonValue& value)
{
    QList<NVDeviceAlert> out;
    const QJsonObject alerts = value.toObject();
    for (auto it = alerts.begin(); it != alerts.end(); ++it) {
        if (!it.value().isObject())
            continue;
        const QJsonObject o = it.value().toObject();
        const auto text = [&](const char* key) { return JSONRead::string(o.value(QLatin1String(key))); };
        // A flag that is missing or unreadable counts as false, while texts and dates stay absent.
        const auto flag = [&](const char* key) { return JSONRead::bool_(o.value(QLatin1String(key))).value_or(false); };
        const auto date = [&](const char* key) { return JSONRead::date(o.value(QLatin1String(key))); };
        NVDeviceAlert a;
        a.deviceID = it.key();
        a.name = text("name");
        a.platform = text("platform");
        a.protection = text("protection");
        a.reason = text("reason");
        a.silent = flag("silent");
        a.alert = text("alert");
        a.asleep = flag("asleep");
        a.asleepSince = date("asleep_since");
        a.since = date("since");
        a.unconfirmed = flag("unconfirmed");
        a.at = date("at");
        out.append(a);
    }
    // Ids compare by UTF-16 code unit, so "10" comes before "9". The fixed order lets two lists be
    // compared with == without regard to the order of the entries read.
    std::stable_sort(out.begin(), out.end(),
                     [](const NVDeviceAlert& a, const NVDeviceAlert& b) { return a.deviceID < b.deviceID; });
    return out;
}

} // namespace nv
