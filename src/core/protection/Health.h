// The engine's health report, health.json: whether each layer of protection
// works (the proxy, the system proxy settings, the trusted certificate, the
// firewall rules, family DNS, the hosts block, VPNs), with when it was checked.
#pragma once

#include "core/base/EnginePaths.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <optional>

namespace nv {

struct NVHealthDebounce;

struct Health {
    // 1970 when the report carries no usable time, so it never alarms.
    QDateTime checked = QDateTime::fromSecsSinceEpoch(0, Qt::UTC);
    QString engineVersion;
    QString mitm;
    bool proxyUp = false;
    bool proxyLoaded = false;
    bool proxySettings = false;
    bool pfEnabled = false;
    bool pfRules = false;
    bool certTrusted = false;
    bool hostsTiktok = false;
    bool familyDNS = false;
    bool dnsOK = false;
    bool strict = false;
    bool vpnActive = false;
    qint64 customCount = 0;

    bool operator==(const Health&) const = default;

    // Always the top engine folder's health.json.
    static std::optional<Health> load(const EnginePaths& paths = EnginePaths::current());
    static Health parse(const QJsonObject& json);

    // What the user is told is wrong, in a fixed order; empty when healthy.
    QStringList problems() const;

    // A fault that can raise the alarm: the proxy, the proxy settings, the
    // certificate, the firewall rules, or family DNS that does not resolve.
    bool isBad() const;

    // Reports this old or older never alarm.
    static constexpr double kStaleSeconds = 150;

    // The protection alarm for the latest report, with the store's debounce.
    static bool alarm(const std::optional<Health>& report, const NVHealthDebounce& debounce, double now);
};

} // namespace nv
