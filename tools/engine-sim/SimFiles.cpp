// The files the engine writes about the day besides limits and state, and
// the ping answer.
#include "tools/engine-sim/SimWorld.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QSaveFile>

namespace nv::sim {

void SimWorld::writeFile(const QString& name, const std::optional<QJsonObject>& json) const
{
    const QString path = QDir(m_dir).filePath(name);
    if (!json) {
        QFile::remove(path);
        return;
    }
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(QJsonDocument(*json).toJson(QJsonDocument::Compact));
        file.commit();
    }
}

void SimWorld::writeDayFiles() const
{
    const QString addOn = QDir(m_dir).filePath(QStringLiteral("norvale_filter.py"));
    if (m_installed) {
        QFile file(addOn);
        if (file.open(QIODevice::WriteOnly))
            file.write("# the engine stand-in's add-on\n");
    } else {
        QFile::remove(addOn);
    }
    writeFile(QStringLiteral("health.json"), m_health);
    writeFile(QStringLiteral("focus.json"), m_focusUntil ? std::optional<QJsonObject>(QJsonObject{
                                                               {QStringLiteral("until"), *m_focusUntil}})
                                                         : std::nullopt);
    writeFile(QStringLiteral("account.json"), m_account);
}

void SimWorld::setBalanceHeld(qint64 minor)
{
    m_balance = minor;
    if (!m_account || !m_account->value(QStringLiteral("wallet")).isObject())
        return;
    QJsonObject wallet = m_account->value(QStringLiteral("wallet")).toObject();
    if (wallet.value(QStringLiteral("balance")).isObject()) {
        QJsonObject balance = wallet.value(QStringLiteral("balance")).toObject();
        balance.insert(QStringLiteral("minor"), minor);
        wallet.insert(QStringLiteral("balance"), balance);
    }
    for (const char* key : {"balance_minor", "spendable_minor"})
        if (wallet.contains(QLatin1String(key)))
            wallet.insert(QLatin1String(key), minor);
    m_account->insert(QStringLiteral("wallet"), wallet);
    writeFiles();
}

Answer SimWorld::ping(const Request&, qint64 version) const
{
    QMutexLocker locker(&m_lock);
    QJsonObject answer = m_pingExtras;
    answer.insert(QStringLiteral("version"), version);
    return Answer::ok(answer);
}

void SimWorld::setInstalled(bool installed)
{
    QMutexLocker locker(&m_lock);
    m_installed = installed;
    writeFiles();
}

void SimWorld::setWindow(const QString& site, std::optional<double> windowStart, double used)
{
    QMutexLocker locker(&m_lock);
    if (windowStart)
        m_windows.insert(site, QJsonObject{{QStringLiteral("ws"), *windowStart}, {QStringLiteral("used"), used}});
    else
        m_windows.remove(site);
    writeFiles();
}

void SimWorld::useUp(const QString& site)
{
    QMutexLocker locker(&m_lock);
    const double used = double(m_limits.value(site).daily);
    m_windows.insert(site, QJsonObject{{QStringLiteral("ws"), now() - used - 600}, {QStringLiteral("used"), used}});
    writeFiles();
}

void SimWorld::setHistoryDay(const QString& day, const QJsonObject& entry)
{
    QMutexLocker locker(&m_lock);
    m_history.insert(day, entry);
    writeFiles();
}

void SimWorld::setHealth(const std::optional<QJsonObject>& report)
{
    QMutexLocker locker(&m_lock);
    m_health = report;
    writeFiles();
}

void SimWorld::setFocusUntil(std::optional<double> until)
{
    QMutexLocker locker(&m_lock);
    m_focusUntil = until;
    writeFiles();
}

void SimWorld::setAccount(const std::optional<QJsonObject>& account)
{
    QMutexLocker locker(&m_lock);
    m_account = account;
    writeFiles();
}

void SimWorld::setPingExtras(const QJsonObject& extras)
{
    QMutexLocker locker(&m_lock);
    m_pingExtras = extras;
}

void SimWorld::checkHealthAgain()
{
    QMutexLocker locker(&m_lock);
    if (!m_health)
        return;
    m_health->insert(QStringLiteral("checked"), now());
    writeFiles();
}

QJsonObject SimWorld::accountHeld(bool linked, const QString& email) const
{
    QJsonObject account{{QStringLiteral("linked"), linked}, {QStringLiteral("updated_at"), now()}};
    if (!linked)
        return account;
    account.insert(QStringLiteral("user"), QJsonObject{{QStringLiteral("email_masked"), email}});
    account.insert(QStringLiteral("device_id"), QStringLiteral("sim-device"));
    account.insert(QStringLiteral("wallet"), walletJson());
    return account;
}

void SimWorld::setStarterAccount(bool linked, const QString& email)
{
    QMutexLocker locker(&m_lock);
    m_starterLinked = linked;
    m_starterEmail = email;
}

void SimWorld::setLinked(bool linked, const QString& email)
{
    QMutexLocker locker(&m_lock);
    m_account = accountHeld(linked, email);
    writeFiles();
}

void SimWorld::writeStarterDay()
{
    const double t = now();
    QJsonObject health{{QStringLiteral("checked"), t},
                       {QStringLiteral("engine_version"), QStringLiteral("54")},
                       {QStringLiteral("custom_count"), 0}};
    for (const char* key : {"proxy_up", "proxy_loaded", "proxy_settings", "pf_enabled", "pf_rules", "cert_trusted",
                            "hosts_tiktok"})
        health.insert(QLatin1String(key), true);
    QMutexLocker locker(&m_lock);
    m_installed = true;
    m_health = health;
    m_account = accountHeld(m_starterLinked, m_starterEmail);
    m_windows.insert(QStringLiteral("yt"), QJsonObject{{QStringLiteral("ws"), t - 600}, {QStringLiteral("used"), 240}});
    writeFiles();
}

} // namespace nv::sim
