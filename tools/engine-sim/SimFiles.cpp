// The files the engine writes about the day besides limits and state, and
// the ping answer.
#include "tools/engine-sim/SimWorld.h"

#include "tools/engine-sim/AccountReplies.h"
#include "tools/engine-sim/SimStory.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QSaveFile>

#include <algorithm>

namespace nv::sim {

// Mirrors an optional value onto disk: none means the file must not exist, so an old one is
// removed instead of being left with stale or empty contents. Otherwise QSaveFile writes to a
// temporary file and commit() renames it into place, so a program reading the folder meanwhile
// sees the whole old file or the whole new one. When the file can't be opened, the old one stays.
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
    // The add-on's presence follows m_installed: setInstalled(false) deletes it on the next write,
    // true puts it back.
    const QString addOn = QDir(m_dir).filePath(QStringLiteral("norvale_filter.py"));
    if (m_installed) {
        QFile file(addOn);
        if (file.open(QIODevice::WriteOnly))
            file.write("# the engine stand-in's add-on\n");
    } else {
        QFile::remove(addOn);
    }
    writeFile(QStringLiteral("health.json"), m_health);
    // Only the presence of m_focusUntil is checked, not whether it has passed, so an ended lock's
    // time stays in focus.json until the field is cleared or replaced.
    writeFile(QStringLiteral("focus.json"), m_focusUntil ? std::optional<QJsonObject>(QJsonObject{
                                                               {QStringLiteral("until"), *m_focusUntil}})
                                                         : std::nullopt);
    writeFile(QStringLiteral("account.json"), m_account);
}

void SimWorld::setBalanceHeld(qint64 minor)
{
    m_balance = minor;
    noteWalletHeld();
}

// Carries changed wallet figures into the account and then writes the files. It takes no lock
// itself; payExact, for one, calls it with m_lock already taken.
void SimWorld::noteWalletHeld()
{
    // With no account, or one without a wallet object, there is nothing to bring up to date, but
    // the files are still written because callers rely on this method for that.
    if (!m_account || !m_account->value(QStringLiteral("wallet")).isObject()) {
        writeFiles();
        return;
    }
    // Every figure the account file's wallet carries is the wallet ops' own,
    // so the two never tell different amounts; a test's own words stay.
    QJsonObject wallet = m_account->value(QStringLiteral("wallet")).toObject();
    const QJsonObject figures = walletJson();
    // Only keys the account's wallet already has are refreshed, so an account set with just
    // "balance_minor" gains no other figures.
    for (const char* key : {"balance", "balance_minor", "spendable_minor", "limits", "week", "month", "about_minutes",
                            "refund_offers", "kept_ready_minor"}) {
        const QLatin1String name(key);
        if (!wallet.contains(name))
            continue;
        // "balance" may be an object or a plain value. In an object only "minor" changes and its
        // other members stay; a plain value is replaced whole by walletJson's.
        if (name == QLatin1String("balance") && wallet.value(name).isObject()) {
            QJsonObject balance = wallet.value(name).toObject();
            balance.insert(QStringLiteral("minor"), m_balance);
            wallet.insert(name, balance);
        } else if (figures.contains(name)) {
            wallet.insert(name, figures.value(name));
        }
    }
    // The wallet edited above is a copy, so it has to be put back into the account to count.
    m_account->insert(QStringLiteral("wallet"), wallet);
    // Prices are rebuilt too, since the break's price and step depend on m_breaksToday. An account
    // without "pricing" is not given any.
    if (m_account->contains(QStringLiteral("pricing")))
        m_account->insert(QStringLiteral("pricing"), pricingJson());
    m_account->insert(QStringLiteral("updated_at"), now());
    writeFiles();
}

// Turns the story on for historyHeld; passing none leaves the choice of the first day to
// SimStory::firstDay. Nothing here turns it off again.
void SimWorld::setStory(const std::optional<QDate>& firstDay)
{
    QMutexLocker locker(&m_lock);
    m_story = true;
    m_storyFirst = firstDay;
    writeFiles();
}

// Builds today's history entry from the live windows, paid passes and limits, so it is worked out
// afresh on each call and stored nowhere.
QJsonObject SimWorld::todayHeld() const
{
    const double t = now();
    const QDate today = QDateTime::fromMSecsSinceEpoch(qint64(t * 1000)).date();
    QJsonObject entry;
    for (const char* site : {"yt", "ig", "vert"}) {
        // A site without a window reads as 0 used, so all three sites are present in the entry.
        const qint64 used = qint64(m_windows.value(QLatin1String(site)).toObject().value(QStringLiteral("used")).toDouble());
        entry.insert(QLatin1String(site), used);
        // The engine notes the day a site ran out of its minutes.
        if (m_limits.contains(QLatin1String(site)) && used >= m_limits.value(QLatin1String(site)).daily)
            entry.insert(QStringLiteral("%1_hit").arg(QLatin1String(site)), true);
    }
    // Each paid window is clipped to the part that lies between the day's start and now. With the
    // day starting at midnight, a window from 23:50 to 00:20 adds 1200 seconds at 00:30 but only
    // 300 at 00:05. The max with 0.0 keeps windows that ended before today from subtracting.
    const double dayStart = startOf(Since::day);
    double paid = 0;
    for (const QJsonValue& window : m_paid) {
        const QJsonObject o = window.toObject();
        const double from = std::max(o.value(QStringLiteral("at")).toDouble(), dayStart);
        const double until = std::min(o.value(QStringLiteral("until")).toDouble(), t);
        paid += std::max(0.0, until - from);
    }
    if (paid > 0)
        entry.insert(QStringLiteral("paid_seconds"), qint64(paid));
    if (m_scrollDays.value(today.toString(Qt::ISODate)).toInteger() > 0)
        entry.insert(QStringLiteral("paid_scroll"), true);
    const QMap<QString, qint64> limits = dayLimitsHeld();
    // Zero stands for "none seen yet", so the first limit is taken as it is. With limits of 2400
    // and 1800 the entry's "limit" is 1800; with no limits it stays 0.
    qint64 smallest = 0;
    for (auto it = limits.constBegin(); it != limits.constEnd(); ++it) {
        entry.insert(it.key() + QStringLiteral("_limit"), it.value());
        smallest = smallest == 0 ? it.value() : std::min(smallest, it.value());
    }
    entry.insert(QStringLiteral("limit"), smallest);
    return entry;
}

// Gives the limits kept for today if keepDayLimitsHeld stored some today, else the current ones. A
// copy kept on an earlier day no longer matches the date and is ignored.
QMap<QString, qint64> SimWorld::dayLimitsHeld() const
{
    if (m_dayLimitsOf.isValid() && m_dayLimitsOf == QDateTime::fromMSecsSinceEpoch(qint64(now() * 1000)).date())
        return m_dayLimits;
    QMap<QString, qint64> limits;
    for (auto it = m_limits.constBegin(); it != m_limits.constEnd(); ++it)
        limits.insert(it.key(), it->daily);
    return limits;
}

// Freezes the day's limits, so it has to run before m_limits changes. A second call on the same
// day reads back the first copy and keeps it, whatever m_limits holds by then.
void SimWorld::keepDayLimitsHeld()
{
    // The limits must be stored before the date. With today's date set first, dayLimitsHeld would
    // take an earlier day's copy for today's and return that.
    m_dayLimits = dayLimitsHeld();
    m_dayLimitsOf = QDateTime::fromMSecsSinceEpoch(qint64(now() * 1000)).date();
}

QJsonObject SimWorld::historyHeld() const
{
    QJsonObject history;
    if (m_story) {
        const QDate today = QDateTime::fromMSecsSinceEpoch(qint64(now() * 1000)).date();
        // Stops before today, whose entry comes from todayHeld. A first day of today or later
        // gives no past days at all.
        for (QDate day = SimStory::firstDay(today, m_storyFirst); day < today; day = day.addDays(1))
            history.insert(day.toString(Qt::ISODate), SimStory::entry(SimStory::past(today, day, m_storyFirst)));
        history.insert(today.toString(Qt::ISODate), todayHeld());
    }
    // Added last so that a day set through setHistoryDay replaces the story's entry for that date,
    // today's included.
    for (auto it = m_history.constBegin(); it != m_history.constEnd(); ++it)
        history.insert(it.key(), it.value());
    return history;
}

Answer SimWorld::ping(const Request&, qint64 version) const
{
    QMutexLocker locker(&m_lock);
    QJsonObject answer = m_pingExtras;
    // Inserted after the extras, so a "version" among them never hides the one passed in.
    answer.insert(QStringLiteral("version"), version);
    return Answer::ok(answer);
}

void SimWorld::setInstalled(bool installed)
{
    QMutexLocker locker(&m_lock);
    m_installed = installed;
    writeFiles();
}

// Without a start the site's window is removed and `used` is ignored; todayHeld then reports 0 for
// it.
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
    // The window starts its used time plus ten minutes ago. With a limit of 1800 it began 2400
    // seconds ago with 1800 used, which meets todayHeld's test for the site's "_hit" mark.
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

// No files are written, because the extras reach only the ping answer, which reads them from
// memory each time.
void SimWorld::setPingExtras(const QJsonObject& extras)
{
    QMutexLocker locker(&m_lock);
    m_pingExtras = extras;
}

// Renews the time and version of an existing report and leaves its other members, so a failure put
// there by setHealth stays. With no report it creates none.
void SimWorld::checkHealthAgain()
{
    QMutexLocker locker(&m_lock);
    if (!m_health)
        return;
    m_health->insert(QStringLiteral("checked"), now());
    // An update installed since the last check is the version it finds.
    if (m_served)
        m_health->insert(QStringLiteral("engine_version"), QString::number(m_served->version()));
    writeFiles();
}

// An account that isn't linked carries no wallet, which sends noteWalletHeld down its early
// return. The method stores nothing; the caller assigns the result to m_account.
QJsonObject SimWorld::accountHeld(bool linked, const QString& email) const
{
    QJsonObject account{{QStringLiteral("linked"), linked}, {QStringLiteral("updated_at"), now()}};
    if (!linked)
        return account;
    account.insert(QStringLiteral("user"), accountUser(email));
    account.insert(QStringLiteral("device_id"), QStringLiteral("sim-device"));
    account.insert(QStringLiteral("wallet"), walletJson());
    account.insert(QStringLiteral("pricing"), pricingJson());
    return account;
}

// Only remembers the choice. writeStarterDay reads it, so it has to be set before that runs.
void SimWorld::setStarterAccount(bool linked, const QString& email)
{
    QMutexLocker locker(&m_lock);
    m_starterLinked = linked;
    m_starterEmail = email;
}

// Builds the whole account anew, so "intent_paid" entries added by payExact and members given to
// setAccount are dropped.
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
                       {QStringLiteral("engine_version"), QString::number(m_served ? m_served->version() : EngineSim::Options().version)},
                       {QStringLiteral("custom_count"), 0}};
    for (const char* key : {"proxy_up", "proxy_loaded", "proxy_settings", "pf_enabled", "pf_rules", "cert_trusted",
                            "hosts_tiktok"})
        health.insert(QLatin1String(key), true);
    QMutexLocker locker(&m_lock);
    m_installed = true;
    m_health = health;
    m_account = accountHeld(m_starterLinked, m_starterEmail);
    // A window opened ten minutes ago with four of them used.
    m_windows.insert(QStringLiteral("yt"), QJsonObject{{QStringLiteral("ws"), t - 600}, {QStringLiteral("used"), 240}});
    writeFiles();
}

} // namespace nv::sim
