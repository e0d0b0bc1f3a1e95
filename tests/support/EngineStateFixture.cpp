/*
 * Builds the engine's state as one JSON object in memory and writes it out on request. Each setter
 * changes the root object and returns the fixture for chaining; nothing reaches the disk until
 * writeTo, so later changes need another write. Some setters merge into what is there and others
 * replace a whole key, so the order of calls can matter.
 */
#include "support/EngineStateFixture.h"

#include <QJsonArray>

namespace nv::test {

namespace {
// Sets root[outer][inner][key] and keeps the neighbouring keys. toObject() gives a copy, or an
// empty object when the key is missing, so each level must be put back, innermost first. After
// emergency("a", 100) and extra("a", 200), grants.a holds both emerg_until 100 and until 200.
void setIn(QJsonObject& root, const QString& outer, const QString& inner, const QString& key, const QJsonValue& v)
{
    QJsonObject o = root.value(outer).toObject();
    QJsonObject i = o.value(inner).toObject();
    i.insert(key, v);
    o.insert(inner, i);
    root.insert(outer, o);
}
} // namespace

EngineStateFixture& EngineStateFixture::window(const QString& site, double ws, double used, std::optional<bool> on)
{
    QJsonObject o = m_root.value(site).toObject();
    o.insert(QStringLiteral("ws"), ws);
    o.insert(QStringLiteral("used"), used);
    // Without a value, an "on" set by an earlier call stays as it was.
    if (on)
        o.insert(QStringLiteral("on"), *on);
    m_root.insert(site, o);
    return *this;
}

EngineStateFixture& EngineStateFixture::emergency(const QString& site, double until)
{
    setIn(m_root, QStringLiteral("grants"), site, QStringLiteral("emerg_until"), until);
    return *this;
}

EngineStateFixture& EngineStateFixture::emergencyDay(const QString& site, const QString& day)
{
    setIn(m_root, QStringLiteral("grants"), site, QStringLiteral("emerg_day"), day);
    return *this;
}

EngineStateFixture& EngineStateFixture::extra(const QString& site, double until)
{
    setIn(m_root, QStringLiteral("grants"), site, QStringLiteral("until"), until);
    return *this;
}

EngineStateFixture& EngineStateFixture::pass(const QString& target, double at, double until)
{
    // There is a single pass, so a second call replaces the first.
    m_root.insert(QStringLiteral("pass"),
                  QJsonObject{{QStringLiteral("target"), target}, {QStringLiteral("at"), at},
                              {QStringLiteral("until"), until}});
    return *this;
}

EngineStateFixture& EngineStateFixture::paid(const QString& target, double at, double until)
{
    QJsonObject ledger = m_root.value(QStringLiteral("paid")).toObject();
    // Keys are numbered from the ledger's size: the first entry is e1, the next e2. Two payments
    // for one target therefore both stay.
    ledger.insert(QStringLiteral("e%1").arg(ledger.size() + 1),
                  QJsonObject{{QStringLiteral("tgt"), target}, {QStringLiteral("at"), at},
                              {QStringLiteral("until"), until}});
    m_root.insert(QStringLiteral("paid"), ledger);
    return *this;
}

EngineStateFixture& EngineStateFixture::passLog(const QList<double>& times)
{
    QJsonArray log;
    for (double t : times)
        log.append(t);
    m_root.insert(QStringLiteral("pass_log"), log);
    return *this;
}

EngineStateFixture& EngineStateFixture::vertFreeSeconds(double seconds)
{
    // Replaces the whole "rules" object, so other rules put there with set() must be added
    // afterwards, together with this key.
    m_root.insert(QStringLiteral("rules"), QJsonObject{{QStringLiteral("vert_free_seconds"), seconds}});
    return *this;
}

EngineStateFixture& EngineStateFixture::day(const QString& key, const QJsonObject& entry)
{
    QJsonObject history = m_root.value(QStringLiteral("history")).toObject();
    // The same day given twice keeps only the last entry; other days stay.
    history.insert(key, entry);
    m_root.insert(QStringLiteral("history"), history);
    return *this;
}

EngineStateFixture& EngineStateFixture::set(const QString& key, const QJsonValue& value)
{
    // Replaces the key outright: set("grants", ...) drops what emergency() and extra() wrote
    // before it.
    m_root.insert(key, value);
    return *this;
}

void EngineStateFixture::writeTo(EngineFolder& folder, bool dataFolder) const
{
    // Only the chosen place is written; a state.json already in the other one is left there.
    if (dataFolder)
        folder.dataJson(QStringLiteral("state.json"), m_root);
    else
        folder.json(QStringLiteral("state.json"), m_root);
}

QJsonObject healthyReport(double checked)
{
    QJsonObject o{{QStringLiteral("checked"), checked},
                  {QStringLiteral("engine_version"), QStringLiteral("54")},
                  {QStringLiteral("mitm"), QStringLiteral("10.1")},
                  {QStringLiteral("custom_count"), 0}};
    for (const char* key : {"proxy_up", "proxy_loaded", "proxy_settings", "pf_enabled", "pf_rules", "cert_trusted",
                            "hosts_tiktok"})
        o.insert(QLatin1String(key), true);
    // For these keys false is the healthy value, so a test spoils the report by turning one on, or
    // by turning one of the keys above off.
    for (const char* key : {"family_dns", "dns_ok", "strict", "vpn_active"})
        o.insert(QLatin1String(key), false);
    return o;
}

} // namespace nv::test
