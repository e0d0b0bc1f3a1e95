/*
 * Keeps the simulated engine's state behind one mutex, answers requests through handlers set on an
 * EngineSim, and turns that state into the JSON files an application reads. Public methods take
 * the lock and then work on the members or call a method ending in Held, which expects the lock to
 * be held already. QMutex is not recursive by default, so code that holds the lock must call
 * limitsHeld() or stateHeld(), as limitsJson() or stateJson() would deadlock. Day, week and month
 * boundaries derive from now(), so an injected clock moves them all together.
 */
#include "tools/engine-sim/SimWorld.h"

#include <QDateTime>
#include <QDir>
#include <QJsonDocument>
#include <QSaveFile>

#include <cmath>

namespace nv::sim {

SimWorld::SimWorld(QString dir, Now now)
    : m_dir(std::move(dir))
    , m_now(std::move(now))
{
}

// The pointer is set by install() and not owned, so the EngineSim must still exist here; a world
// that was never installed has nothing to stop.
SimWorld::~SimWorld()
{
    if (m_served)
        m_served->stop();
}

void SimWorld::install(EngineSim& sim)
{
    m_served = &sim;
    sim.setHandler(QStringLiteral("limit"), {}, [this](const Request& r) { return limit(r); });
    sim.setHandler(QStringLiteral("emergency"), {}, [this](const Request& r) { return emergency(r); });
    sim.setHandler(QStringLiteral("pass"), {}, [this](const Request& r) { return pass(r); });
    sim.setHandler(QStringLiteral("wallet"), {}, [this](const Request& r) { return wallet(r); });
    sim.setHandler(QStringLiteral("deep"), {}, [this](const Request& r) { return deep(r); });
    // Only the "start" op is taken over for "focus"; the other handlers are set with an empty op.
    sim.setHandler(QStringLiteral("focus"), QStringLiteral("start"), [this](const Request& r) { return focusStart(r); });
    sim.setHandler(QStringLiteral("ping"), {}, [this, &sim](const Request& r) { return ping(r, sim.version()); });
    QMutexLocker locker(&m_lock);
    // Puts the starting limits and state in the folder without waiting for a request to change
    // them.
    writeFiles();
}

void SimWorld::setBalance(qint64 minor)
{
    QMutexLocker locker(&m_lock);
    setBalanceHeld(minor);
}

qint64 SimWorld::balance() const
{
    QMutexLocker locker(&m_lock);
    return m_balance;
}

// Takes effect at once, even for a raise, unlike changeLimitHeld(), which can make a raise wait.
void SimWorld::setDayCap(std::optional<qint64> minor)
{
    QMutexLocker locker(&m_lock);
    m_dayCap = minor;
    noteWalletHeld();
}

// Only a pending purchase is credited, so a second call for the same id returns false and adds
// neither money nor a statement row.
bool SimWorld::payPurchase(const QString& id)
{
    QMutexLocker locker(&m_lock);
    const auto it = m_purchases.find(id);
    if (it == m_purchases.end() || it->status != u"pending")
        return false;
    it->status = QStringLiteral("paid");
    m_balance += it->creditMinor;
    addRow({{QStringLiteral("kind"), "topup"},
            {QStringLiteral("amount_minor"), it->creditMinor},
            {QStringLiteral("item"), it->item},
            {QStringLiteral("purchase_id"), id}});
    noteWalletHeld();
    return true;
}

void SimWorld::setGuard(bool buyingOff, bool osAuth)
{
    QMutexLocker locker(&m_lock);
    m_buyingOff = buyingOff;
    m_osAuth = osAuth;
}

void SimWorld::setExactIntents(bool exact)
{
    QMutexLocker locker(&m_lock);
    m_exactIntents = exact;
}

void SimWorld::setIntentTiming(qint64 warningSeconds, double lapseSeconds)
{
    QMutexLocker locker(&m_lock);
    m_warningSeconds = warningSeconds;
    m_lapseSeconds = lapseSeconds;
}

void SimWorld::setCancelWindow(double seconds)
{
    QMutexLocker locker(&m_lock);
    m_cancelWindow = seconds;
}

double SimWorld::now() const
{
    return m_now ? m_now() : double(QDateTime::currentMSecsSinceEpoch()) / 1000.0;
}

// Steps the calendar date rather than adding 86400 seconds, so the result is still local midnight
// when a clock change makes the day 23 or 25 hours long.
double SimWorld::nextDayStart() const
{
    const QDateTime today = QDateTime::fromMSecsSinceEpoch(qint64(now() * 1000));
    return double(QDateTime(today.date().addDays(1), QTime(0, 0)).toSecsSinceEpoch());
}

double SimWorld::startOf(Since since) const
{
    QDate day = QDateTime::fromMSecsSinceEpoch(qint64(now() * 1000)).date();
    // dayOfWeek() runs from 1 for Monday to 7 for Sunday, so a Wednesday (3) goes back two days
    // and a Monday stays.
    if (since == Since::week)
        day = day.addDays(1 - day.dayOfWeek());
    else if (since == Since::month)
        day = QDate(day.year(), day.month(), 1);
    return double(QDateTime(day, QTime(0, 0)).toSecsSinceEpoch());
}

QJsonObject SimWorld::limitsJson() const
{
    QMutexLocker locker(&m_lock);
    return limitsHeld();
}

QJsonObject SimWorld::stateJson() const
{
    QMutexLocker locker(&m_lock);
    return stateHeld();
}

// Each window's fraction is cut off before adding: 10.9 and 5.9 seconds give 15.
qint64 SimWorld::usedToday() const
{
    QMutexLocker locker(&m_lock);
    qint64 used = 0;
    for (auto it = m_windows.constBegin(); it != m_windows.constEnd(); ++it)
        used += qint64(it.value().toObject().value(QStringLiteral("used")).toDouble());
    return used;
}

QJsonObject SimWorld::limitsHeld() const
{
    QJsonObject out;
    // Zero means no app has been seen yet; limits of 900 and 600 then give a top-level "daily" of
    // 600.
    qint64 smallest = 0;
    for (auto it = m_limits.constBegin(); it != m_limits.constEnd(); ++it) {
        QJsonObject app{{QStringLiteral("daily"), it->daily}};
        if (it->pendingDaily)
            app.insert(QStringLiteral("pending"),
                       QJsonObject{{QStringLiteral("daily"), *it->pendingDaily}, {QStringLiteral("at"), it->pendingAt}});
        out.insert(it.key(), app);
        smallest = smallest == 0 ? it->daily : std::min(smallest, it->daily);
    }
    out.insert(QStringLiteral("daily"), smallest);
    out.insert(QStringLiteral("vert"), kVertSeconds);
    return out;
}

QJsonObject SimWorld::stateHeld() const
{
    QJsonObject out{{QStringLiteral("grants"), m_grants}, {QStringLiteral("pass_log"), m_passLog},
                    {QStringLiteral("paid"), m_paid}};
    if (!m_pass.isEmpty())
        out.insert(QStringLiteral("pass"), m_pass);
    // The windows sit at the top level of the state, keyed by site. They go in before
    // closeScheduledHeld(), which marks sites' windows in this same object as closed; inserted
    // afterwards, they would overwrite those closures.
    for (auto it = m_windows.constBegin(); it != m_windows.constEnd(); ++it)
        out.insert(it.key(), it.value());
    closeScheduledHeld(out);
    if (const QJsonObject history = historyHeld(); !history.isEmpty())
        out.insert(QStringLiteral("history"), history);
    if (QJsonObject scroll = scrollHeld(); !scroll.isEmpty())
        out.insert(QStringLiteral("scroll"), scroll);
    return out;
}

void SimWorld::writeFiles() const
{
    if (m_dir.isEmpty())
        return;
    writeFile(QStringLiteral("limits.json"), limitsHeld());
    writeFile(QStringLiteral("state.json"), stateHeld());
    writeDayFiles();
}

} // namespace nv::sim
