/*
 * Reads one device record from the engine's JSON and writes the summary line shown under its name.
 * fromJson fills the plain members itself and leaves the off, sleep and confirmation state to
 * DeviceRead::readState. The detail line is formatted in the system time zone unless the caller
 * gives another.
 */
#include "core/account/DeviceInfo.h"

#include "core/account/DeviceRead.h"
#include "core/base/JSONRead.h"
#include "core/l10n/NVFormat.h"
#include "core/l10n/PlatformNames.h"

#include <QStringList>
#include <QTimeZone>

namespace nv {

std::optional<DeviceInfo> DeviceInfo::fromJson(const QJsonObject& o)
{
    const auto text = [&](const char* key) { return JSONRead::string(o.value(QLatin1String(key))); };
    const auto date = [&](const char* key) { return JSONRead::date(o.value(QLatin1String(key))); };
    const auto id = text("id");
    if (!id)
        return std::nullopt;
    DeviceInfo d;
    d.id = *id;
    // The fallback is the member's own initial value, so a device without a name stays "Unnamed
    // device".
    d.name = text("name").value_or(d.name);
    d.platform = text("platform").value_or(QString());
    d.model = text("model").value_or(QString());
    d.appVersion = text("app_version");
    d.engineVersion = text("engine_version");
    d.lastSeen = date("last_seen");
    d.protection = text("protection");
    d.thisDevice = JSONRead::bool_(o.value(QStringLiteral("this_device"))).value_or(false);
    d.reason = text("protection_reason");
    if (!d.reason)
        d.reason = text("reason");
    d.lastSync = date("last_sync");
    // Stays none when the engine gives no clear true or false, so unknown can be told from online.
    d.offline = DeviceRead::strictBool(o.value(QStringLiteral("offline")));
    d.offlineSince = date("offline_since");
    // Must come after protection is set: readState compares it with "off" before it reads
    // off_since and off_confirmed.
    DeviceRead::readState(d, o);
    return d;
}

QList<DeviceInfo> DeviceInfo::list(const QJsonValue& value)
{
    return JSONRead::list<DeviceInfo>(value);
}

QString DeviceInfo::detail() const
{
    return detail(QTimeZone::systemTimeZone());
}

QString DeviceInfo::detail(const QTimeZone& zone) const
{
    QStringList parts;
    if (!platform.isEmpty())
        parts << PlatformNames::deviceWord(platform);
    if (!model.isEmpty())
        parts << model;
    if (lastSeen) {
        // Day, short month and 24-hour clock: "seen 3 Mar, 14:05".
        parts << QStringLiteral("seen ") + NVFormat::dayMonthShort(*lastSeen, zone) + QStringLiteral(", ")
                     + NVFormat::hhmm(*lastSeen, zone);
    }
    // None and "on" add nothing; a value other than "off" reads as partly on.
    if (protection && *protection != u"on")
        parts << (*protection == u"off" ? QStringLiteral("protection off") : QStringLiteral("protection partly on"));
    return parts.join(QStringLiteral(" · "));
}

} // namespace nv
