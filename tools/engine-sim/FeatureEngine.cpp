/*
 * Requests and tests meet in one set of members behind m_lock: handlers read and change them on
 * the server's side, setters and getters on the test's. Each handler installed here first passes a
 * version check, then takes the lock itself or through filters(). No timer runs: a filter's
 * turn-off is carried out when the next filter request finds its time has passed. Helpers that
 * work on the state inside a request take no lock of their own, because the caller already holds
 * it.
 */
#include "tools/engine-sim/FeatureEngine.h"

#include "tools/engine-sim/SimGate.h"

#include <QDateTime>

namespace nv::sim {

namespace {
// These names build both the ops, such as "adult-off", and the reply keys, such as "adult_off_at".
// The constructor has to give each one an entry, because a missing filter would read as the
// default, which is on.
const QStringList kFilters = {QStringLiteral("adult"), QStringLiteral("strict")};
}

FeatureEngine::FeatureEngine(EngineSim& sim)
    : m_sim(sim)
    , m_now([] { return QDateTime::currentSecsSinceEpoch(); })
{
    // The default Filter is on with no turn-off waiting, so "adult" starts on and "strict" starts
    // off.
    m_filters.insert(QStringLiteral("adult"), Filter{});
    m_filters.insert(QStringLiteral("strict"), Filter{false, 0});
    m_gate = {{QStringLiteral("status"), QStringLiteral("none")}, {QStringLiteral("known"), true}};
    m_weekly = {{QStringLiteral("enabled"), false},
                {QStringLiteral("has_email"), true},
                {QStringLiteral("send_weekday"), 1},
                {QStringLiteral("send_hour"), 9},
                {QStringLiteral("timezone"), QStringLiteral("Europe/London")}};
    // Comes last because a request may arrive as soon as the handlers are installed, and the state
    // above is filled without the lock.
    install();
}

FeatureEngine::~FeatureEngine()
{
    m_sim.stop();
}

void FeatureEngine::setNow(std::function<qint64()> now)
{
    QMutexLocker locker(&m_lock);
    // filters() calls this clock with m_lock held, so the function must not call back into this
    // object.
    m_now = std::move(now);
}

void FeatureEngine::setTurnOffDelay(qint64 seconds)
{
    QMutexLocker locker(&m_lock);
    // Counts only for later "off" requests; a turn-off already waiting keeps its time. The default
    // is 259200 + 43200 = 302400 seconds, three and a half days.
    m_turnOffDelay = seconds;
}

// Gives the stored state without looking at the clock, so a turn-off that is due still shows as on
// until a filter request settles it. An unknown name gives the default Filter.
FeatureEngine::Filter FeatureEngine::filter(const QString& name) const
{
    QMutexLocker locker(&m_lock);
    return m_filters.value(name);
}

void FeatureEngine::setFilter(const QString& name, Filter filter)
{
    QMutexLocker locker(&m_lock);
    m_filters.insert(name, filter);
}

void FeatureEngine::setUpdateGate(const QJsonObject& members)
{
    QMutexLocker locker(&m_lock);
    // Replaces the whole object, and is not used in answers while a gate file is set.
    m_gate = members;
}

void FeatureEngine::setUpdateGateFile(const QString& path)
{
    QMutexLocker locker(&m_lock);
    m_gateFile = path;
}

qint64 FeatureEngine::pushNotice(const QString& kind, const QString& text, qint64 at)
{
    QMutexLocker locker(&m_lock);
    // Ids start at 1 and rise by one, which lets a single number, m_acked, mark everything up to
    // it as seen.
    QJsonObject item{{QStringLiteral("id"), ++m_lastID}, {QStringLiteral("text"), text}};
    if (!kind.isEmpty())
        item.insert(QStringLiteral("kind"), kind);
    if (at > 0)
        item.insert(QStringLiteral("at"), at);
    m_notices.append(item);
    return m_lastID;
}

qint64 FeatureEngine::acked() const
{
    QMutexLocker locker(&m_lock);
    return m_acked;
}

void FeatureEngine::setWeeklyEmail(const QJsonObject& email)
{
    QMutexLocker locker(&m_lock);
    m_weekly = email;
}

void FeatureEngine::refuseWeeklyEmailChanges(const QString& code, const QString& message)
{
    QMutexLocker locker(&m_lock);
    // Cleared first, so an empty code leaves no refusal behind.
    m_weeklyRefusal.reset();
    if (!code.isEmpty())
        m_weeklyRefusal = Answer::refused(code, message);
}

QJsonObject FeatureEngine::weeklyEmail() const
{
    QMutexLocker locker(&m_lock);
    return m_weekly;
}

void FeatureEngine::setCustomEntries(const QJsonArray& entries)
{
    QMutexLocker locker(&m_lock);
    m_custom = entries;
}

bool FeatureEngine::tooOld() const
{
    return m_sim.version() < 35;
}

qint64 FeatureEngine::now() const
{
    return m_now();
}

QJsonObject FeatureEngine::filterState() const
{
    QJsonObject filters;
    for (const QString& name : kFilters) {
        const Filter f = m_filters.value(name);
        filters.insert(name, f.on);
        // The time is sent only while a turn-off waits: a filter on with offAt 5000 gives "adult":
        // true and "adult_off_at": 5000.
        if (f.offAt > 0)
            filters.insert(name + QStringLiteral("_off_at"), f.offAt);
    }
    return {{QStringLiteral("filters"), filters}, {QStringLiteral("source"), QStringLiteral("engine")}};
}

// An empty name only reports the state. Otherwise the change is applied first, so the reply shows
// the state after it.
Answer FeatureEngine::filters(const QString& name, const QString& what)
{
    QMutexLocker locker(&m_lock);
    // A turn-off whose day has come has happened.
    const qint64 t = now();
    // Runs before the command is looked at, so a "keep" that comes at or after offAt is too late
    // and finds the filter off.
    for (Filter& f : m_filters) {
        if (f.on && f.offAt > 0 && f.offAt <= t)
            f = Filter{false, 0};
    }
    QString change;
    if (!name.isEmpty()) {
        Filter& f = m_filters[name];
        if (what == u"on") {
            // Worked out before the filter is overwritten. Turning on a filter with a waiting
            // turn-off cancels that and counts as "on", not "unchanged".
            change = f.on && f.offAt == 0 ? QStringLiteral("unchanged") : QStringLiteral("on");
            f = Filter{true, 0};
        } else if (what == u"keep") {
            // With nothing waiting, the reply has no "change" member at all.
            if (f.on && f.offAt > 0) {
                f.offAt = 0;
                change = QStringLiteral("kept");
            }
        } else if (what == u"off") {
            // A repeated "off" does not move the date: asked at 1000 with a delay of 302400 it is
            // set to 303400, and asking again at 2000 leaves it there.
            if (!f.on || f.offAt > 0) {
                change = QStringLiteral("unchanged");
            } else {
                f.offAt = t + m_turnOffDelay;
                change = QStringLiteral("scheduled");
            }
        }
    }
    QJsonObject members = filterState();
    if (!change.isEmpty())
        members.insert(QStringLiteral("change"), change);
    return Answer::ok(members);
}

void FeatureEngine::install()
{
    // The version check comes before the handler, so an old engine's refusal neither takes the
    // lock nor touches state.
    auto guarded = [this](std::function<Answer(const Request&)> handler) {
        return [this, handler](const Request& request) {
            return tooOld() ? Answer::error(QStringLiteral("unknown_op")) : handler(request);
        };
    };

    m_sim.setHandler(QStringLiteral("filters"), QStringLiteral("status"),
                     guarded([this](const Request&) { return filters({}, {}); }));
    for (const QString& name : kFilters) {
        for (const QString& what : {QStringLiteral("on"), QStringLiteral("keep"), QStringLiteral("off")}) {
            // The name and the word are captured by value because the handlers outlive the loop.
            m_sim.setHandler(QStringLiteral("filters"), name + u'-' + what,
                             guarded([this, name, what](const Request&) { return filters(name, what); }));
        }
    }

    m_sim.setHandler(QStringLiteral("config"), QStringLiteral("update"), guarded([this](const Request& request) {
        QMutexLocker locker(&m_lock);
        QString unread;
        // The file wins over m_gate, and when it yields no members the answer starts from an empty
        // object.
        QJsonObject members = m_gateFile.isEmpty() ? m_gate : SimGate::members(m_gateFile, &unread).value_or(QJsonObject{});
        // The caller's version is echoed back unless the gate names one itself.
        if (request.items.contains(QStringLiteral("app_version")) && !members.contains(QStringLiteral("app_version")))
            members.insert(QStringLiteral("app_version"), request.items.value(QStringLiteral("app_version")));
        return Answer::ok(members);
    }));

    m_sim.setHandler(QStringLiteral("notices"), QStringLiteral("list"), guarded([this](const Request&) {
        QMutexLocker locker(&m_lock);
        QJsonArray items;
        for (const QJsonValue& item : std::as_const(m_notices)) {
            // Acknowledged notices stay in the queue and are only left out here: with ids 1 to 3
            // and 2 acknowledged, the list holds just 3.
            if (item.toObject().value(QStringLiteral("id")).toInteger() > m_acked)
                items.append(item);
        }
        return Answer::ok({{QStringLiteral("items"), items},
                           {QStringLiteral("last_id"), m_lastID},
                           {QStringLiteral("acked"), m_acked}});
    }));
    m_sim.setHandler(QStringLiteral("notices"), QStringLiteral("ack"), guarded([this](const Request& request) {
        bool ok = false;
        const qint64 id = request.items.value(QStringLiteral("id")).toLongLong(&ok);
        // A missing id is an empty string, which fails to parse and so gives "bad_id" too.
        if (!ok || id < 0)
            return Answer::error(QStringLiteral("bad_id"));
        QMutexLocker locker(&m_lock);
        // The mark never moves back or past the last id. With 2 acknowledged and 3 queued, an ack
        // of 1 leaves 2 and an ack of 9 gives 3; without the cap, notices 4 to 9 would be hidden
        // before they were queued.
        m_acked = std::max(m_acked, std::min(id, m_lastID));
        return Answer::ok({{QStringLiteral("acked"), m_acked}});
    }));

    m_sim.setHandler(QStringLiteral("account"), QStringLiteral("weekly-email"), guarded([this](const Request& request) {
        QMutexLocker locker(&m_lock);
        const QString on = request.items.value(QStringLiteral("on"));
        // Only a request carrying "on" is a change; one without it reads the settings even while
        // changes are refused. The refusal also comes before the value check.
        if (request.items.contains(QStringLiteral("on")) && m_weeklyRefusal)
            return *m_weeklyRefusal;
        if (on == u"1" || on == u"0")
            m_weekly.insert(QStringLiteral("enabled"), on == u"1");
        else if (request.items.contains(QStringLiteral("on")))
            return Answer::error(QStringLiteral("bad_value"));
        return Answer::ok({{QStringLiteral("email"), m_weekly}});
    }));

    installCustom();
}

} // namespace nv::sim
