// The stand-in's block list and adjust switch. An addition closes a site at
// once; a removal waits (the same 3 to 4 days as a filter's turn-off) and
// "keep" cancels it; "peek" opens a site with an allowance for 5 minutes,
// once a day. Every change rewrites custom-domains.txt the way the engine
// keeps it: one "domain key=value ..." line per site.
#include "tools/engine-sim/FeatureEngine.h"

#include <QDateTime>
#include <QDir>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSaveFile>

namespace nv::sim {

namespace {

constexpr qint64 kPeekSeconds = 300;

// The local calendar day, year first and zero-padded, so that comparing two keys as text also
// orders them by date. The once-a-day check in custom() relies on this.
QString dayKey(qint64 at)
{
    return QDateTime::fromSecsSinceEpoch(at).toLocalTime().toString(QStringLiteral("yyyy-MM-dd"));
}

qsizetype indexOf(const QJsonArray& entries, const QString& domain)
{
    for (qsizetype i = 0; i < entries.size(); ++i) {
        if (entries.at(i).toObject().value(QStringLiteral("domain")).toString() == domain)
            return i;
    }
    return -1;
}

// The block list's refusals carry their code and sentence at the top level.
Answer refuse(const QString& code, const QString& message)
{
    return Answer{200, {{QStringLiteral("ok"), false}, {QStringLiteral("error"), code}, {QStringLiteral("message"), message}}, std::nullopt};
}

} // namespace

// Each handler copies its op, because the loop's reference ends before any request arrives, and
// holds this object's pointer, so the object must outlive the serving. The version is read at
// every request, so a change of version takes effect without installing again.
void FeatureEngine::installCustom()
{
    for (const QString& op : {QStringLiteral("list"), QStringLiteral("add"), QStringLiteral("remove"),
                             QStringLiteral("keep"), QStringLiteral("peek")}) {
        m_sim.setHandler(QStringLiteral("custom"), op, [this, op](const Request& request) {
            if (m_sim.version() < 36)
                return Answer::error(QStringLiteral("unknown_op"));
            return custom(op, request);
        });
    }
    m_sim.setHandler(QStringLiteral("account"), QStringLiteral("adjustments"),
                     [this](const Request& request) { return adjustments(request); });
}

// Returns the list as last settled: a removal that has come due still shows here until the next
// "custom" request drops it.
QJsonArray FeatureEngine::customEntries() const
{
    QMutexLocker locker(&m_lock);
    return m_custom;
}

// Writes the current list into the new folder straight away. An empty folder name turns the
// writing off.
void FeatureEngine::setDir(const QString& dir)
{
    QMutexLocker locker(&m_lock);
    m_dir = dir;
    writeCustomFile();
}

// No value means no limit. The cap is checked only when a site is added, so lowering it leaves a
// longer list as it is.
void FeatureEngine::setCustomCap(std::optional<int> cap)
{
    QMutexLocker locker(&m_lock);
    m_customCap = cap;
}

// Holds the lock throughout and settles due removals first, so every op, "list" included, works on
// the current list.
Answer FeatureEngine::custom(const QString& op, const Request& request)
{
    QMutexLocker locker(&m_lock);
    const qint64 t = now();
    // Removals that came due are gone.
    for (qsizetype i = m_custom.size() - 1; i >= 0; --i) {
        // A site with no removal waiting reads as 0 and stays. Walking from the end keeps the
        // indexes still to be visited valid after a removal.
        const qint64 at = m_custom.at(i).toObject().value(QStringLiteral("remove_at")).toInteger();
        if (at > 0 && at <= t)
            m_custom.removeAt(i);
    }
    if (op == u"list")
        return Answer::ok({{QStringLiteral("entries"), m_custom}});

    const QString domain = request.items.value(QStringLiteral("d"));
    // Needs at least one dot and lower-case letters: "news.example.com" passes, while "localhost"
    // and "Example.com" do not. It also keeps spaces out of the name, which the space-separated
    // lines of the file depend on.
    static const QRegularExpression kDomain(QStringLiteral("^[a-z0-9-]+(\\.[a-z0-9-]+)*\\.[a-z]{2,}$"));
    if (!kDomain.match(domain).hasMatch())
        return refuse(QStringLiteral("bad_domain"), QStringLiteral("That is not a site address."));
    const qsizetype at = indexOf(m_custom, domain);

    if (op == u"add") {
        if (at >= 0)
            return refuse(QStringLiteral("exists"), domain + QStringLiteral(" is already on the list."));
        // Comes after the duplicate check, so a listed site answers "exists" even when the list is
        // full. A site waiting for removal still takes a place: with a cap of 3 and one of three
        // sites waiting, a fourth is refused.
        if (m_customCap && m_custom.size() >= *m_customCap)
            return refuse(QStringLiteral("plan_limit"),
                                   QStringLiteral("Sign in to keep more than %1 sites.").arg(*m_customCap));
        // Missing or unreadable numbers become 0, and then the member is left out altogether. With
        // days 2, "until" is t + 172800.
        const qint64 days = request.items.value(QStringLiteral("days")).toLongLong();
        const qint64 allow = request.items.value(QStringLiteral("allow")).toLongLong();
        QJsonObject entry{{QStringLiteral("domain"), domain}};
        if (days > 0)
            entry.insert(QStringLiteral("until"), t + days * 86400);
        if (allow > 0)
            entry.insert(QStringLiteral("allow"), allow);
        m_custom.append(entry);
    } else {
        if (at < 0)
            return refuse(QStringLiteral("not_listed"), domain + QStringLiteral(" is not on the list."));
        QJsonObject entry = m_custom.at(at).toObject();
        if (op == u"remove") {
            // A repeated "remove" keeps the first moment, so asking again does not lengthen the
            // wait.
            if (!entry.contains(QStringLiteral("remove_at")))
                entry.insert(QStringLiteral("remove_at"), t + m_turnOffDelay);
        } else if (op == u"keep") {
            entry.remove(QStringLiteral("remove_at"));
        } else if (op == u"peek") {
            if (entry.value(QStringLiteral("allow")).toInteger() <= 0)
                return refuse(QStringLiteral("no_peek"), QStringLiteral("This site has no peek."));
            // A site never peeked at has no day, which reads as empty text and sorts before any
            // day, so its first peek passes. A stored day later than today, after the clock went
            // back, is refused too.
            if (entry.value(QStringLiteral("peek_day")).toString() >= dayKey(t))
                return refuse(QStringLiteral("peek_used"), QStringLiteral("Today's peek is used."));
            entry.insert(QStringLiteral("peek_until"), t + kPeekSeconds);
            entry.insert(QStringLiteral("peek_day"), dayKey(t));
        } else {
            return Answer::error(QStringLiteral("unknown_op"));
        }
        // The entry is a copy, so the change counts only once it is put back.
        m_custom.replace(at, entry);
    }
    // Reached only by an op that succeeded; refusals return earlier and leave the file alone.
    writeCustomFile();
    return Answer::ok({{QStringLiteral("entries"), m_custom}});
}

// Takes no lock itself; its callers here already hold it.
void FeatureEngine::writeCustomFile() const
{
    if (m_dir.isEmpty())
        return;
    QByteArray text;
    for (const QJsonValue& value : m_custom) {
        const QJsonObject entry = value.toObject();
        QString line = entry.value(QStringLiteral("domain")).toString();
        // Fixes the order of the members and skips absent ones: a site with "allow" 5 and "until"
        // 172800 becomes "example.com until=172800 allow=5".
        for (const char* key : {"until", "remove_at", "allow", "peek_until", "peek_day"}) {
            const QJsonValue member = entry.value(QLatin1String(key));
            if (member.isDouble())
                line += u' ' + QLatin1String(key) + u'=' + QString::number(member.toInteger());
            else if (member.isString())
                line += u' ' + QLatin1String(key) + u'=' + member.toString();
        }
        text += line.toUtf8() + '\n';
    }
    // QSaveFile replaces the old file only on commit, so a reader never finds a half-written list.
    QSaveFile file(QDir(m_dir).filePath(QStringLiteral("custom-domains.txt")));
    if (file.open(QIODevice::WriteOnly)) {
        file.write(text);
        file.commit();
    }
}

FeatureEngine::Adjust FeatureEngine::adjust() const
{
    QMutexLocker locker(&m_lock);
    return m_adjust;
}

void FeatureEngine::setAdjust(Adjust adjust)
{
    QMutexLocker locker(&m_lock);
    m_adjust = adjust;
}

// Turning on applies at once (and cancels a waiting turn-off); turning off
// waits like any loosening.
Answer FeatureEngine::adjustments(const Request& request)
{
    QMutexLocker locker(&m_lock);
    QString decision;
    if (request.items.contains(QStringLiteral("on"))) {
        const QString on = request.items.value(QStringLiteral("on"));
        if (on == u"1") {
            m_adjust = {true, 0};
            decision = QStringLiteral("on");
        } else if (on == u"0") {
            // Only a switch that is on and not yet waiting gets a moment, so repeating the request
            // does not push the turn-off back.
            if (m_adjust.enabled && m_adjust.offAt == 0)
                m_adjust.offAt = now() + m_turnOffDelay;
            decision = QStringLiteral("off_requested");
        } else {
            return Answer::error(QStringLiteral("bad_value"));
        }
    }
    // Runs after the request is applied, and also on a plain read. With a delay of 0 the turn-off
    // is therefore already done in the same reply.
    if (m_adjust.offAt > 0 && m_adjust.offAt <= now())
        m_adjust = {false, 0};
    QJsonObject sw{{QStringLiteral("enabled"), m_adjust.enabled}};
    if (m_adjust.offAt > 0) {
        sw.insert(QStringLiteral("off_at"), m_adjust.offAt);
        sw.insert(QStringLiteral("off_requested"), true);
    }
    QJsonObject members{{QStringLiteral("adjustments"), sw}};
    if (!decision.isEmpty())
        members.insert(QStringLiteral("decision"), decision);
    return Answer::ok(members);
}

} // namespace nv::sim
