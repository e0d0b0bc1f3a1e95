/*
 * Turns the engine's health.json into a Health value and judges it twice. load() reads the file
 * and hands it to parse(), which tolerates missing fields. problems() lists what the user is told,
 * while isBad() picks the narrower set that may raise the alarm. alarm() combines that set with
 * the report's age and the run of bad reports counted by the debounce.
 */
#include "core/protection/Health.h"

#include "core/protection/EngineFile.h"
#include "core/protection/EngineTime.h"
#include "core/protection/NVHealthDebounce.h"

namespace nv {

namespace {

// A missing key or a value of another type gives a null string, so one odd field does not spoil
// the rest of the report.
QString text(const QJsonObject& o, const char* key)
{
    const QJsonValue v = o.value(QLatin1String(key));
    return v.isString() ? v.toString() : QString();
}

} // namespace

std::optional<Health> Health::load(const EnginePaths& paths)
{
    const auto json = EngineFile::object(paths.file(QStringLiteral("health.json")));
    if (!json)
        return std::nullopt;
    return parse(*json);
}

Health Health::parse(const QJsonObject& json)
{
    Health h;
    if (const auto t = EngineTime::time(json.value(QStringLiteral("checked"))))
        h.checked = *EngineTime::date(*t);
    h.engineVersion = text(json, "engine_version");
    h.mitm = text(json, "mitm");
    h.proxyUp = EngineFile::flag(json, "proxy_up");
    h.proxyLoaded = EngineFile::flag(json, "proxy_loaded");
    h.proxySettings = EngineFile::flag(json, "proxy_settings");
    h.pfEnabled = EngineFile::flag(json, "pf_enabled");
    h.pfRules = EngineFile::flag(json, "pf_rules");
    h.certTrusted = EngineFile::flag(json, "cert_trusted");
    h.hostsTiktok = EngineFile::flag(json, "hosts_tiktok");
    h.familyDNS = EngineFile::flag(json, "family_dns");
    h.dnsOK = EngineFile::flag(json, "dns_ok");
    h.strict = EngineFile::flag(json, "strict");
    h.vpnActive = EngineFile::flag(json, "vpn_active");
    // A count that whole() cannot turn into a whole number becomes 0, the same as no count.
    if (const auto n = EngineTime::number(json.value(QStringLiteral("custom_count"))))
        h.customCount = EngineTime::whole(*n).value_or(0);
    return h;
}

QStringList Health::problems() const
{
    QStringList out;
    if (!proxyUp)
        out << QStringLiteral("The filter engine is not answering");
    if (!proxyLoaded)
        out << QStringLiteral("The filter service is not loaded");
    if (!proxySettings)
        out << QStringLiteral("System proxy setting is off on a network service");
    if (!certTrusted)
        out << QStringLiteral("HTTPS certificate is not trusted");
    if (!pfEnabled || !pfRules)
        out << QStringLiteral("Firewall rules (QUIC / strict mode) are not active");
    // dns_ok matters only while family DNS is wanted; with family_dns false, a false dns_ok is no
    // problem.
    if (familyDNS && !dnsOK)
        out << QStringLiteral("Family DNS is not set on a network service");
    if (!hostsTiktok)
        out << QStringLiteral("TikTok block is missing from /etc/hosts");
    if (vpnActive)
        out << QStringLiteral("A VPN is routing traffic right now");
    return out;
}

bool Health::isBad() const
{
    // Narrower than problems(): an unloaded service, pf disabled with its rules present, a missing
    // hosts entry or an active VPN is listed for the user but is not bad here.
    return !proxyUp || !proxySettings || !certTrusted || !pfRules || (familyDNS && !dnsOK);
}

bool Health::alarm(const std::optional<Health>& report, const NVHealthDebounce& debounce, double now)
{
    if (!report)
        return false;
    // With a limit of 150 seconds, a report 149 seconds old can still alarm and one of exactly 150
    // cannot.
    if (now - EngineTime::seconds(report->checked) >= kStaleSeconds)
        return false;
    if (!report->isBad())
        return false;
    return debounce.alarm(report, now);
}

} // namespace nv
