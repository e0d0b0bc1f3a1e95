/*
 * The account ops share one handler, answer(), which counts the request, applies any refusal,
 * changes the named friend if asked, and replies from the state that results. The house-ads op has
 * its own path with a version check. Both paths run under m_lock, as do the setters and counters
 * that tests use. The friend lives only in memory, from "silent-notice-friend" until
 * "silent-notice-end".
 */
#include "tools/engine-sim/GrowthEngine.h"

#include <QJsonArray>

namespace nv::sim {

namespace {

// "silent-notice" has no branch of its own in answer(): it changes nothing and falls through to
// the state reply.
const QStringList kGrowthOps{QStringLiteral("invites"), QStringLiteral("silent-notice"),
                             QStringLiteral("silent-notice-friend"), QStringLiteral("silent-notice-end")};

QJsonObject growthLine(const QString& key, const QString& en)
{
    return {{QStringLiteral("key"), key}, {QStringLiteral("en"), en}};
}

} // namespace

GrowthEngine::GrowthEngine(EngineSim& sim) : m_sim(sim)
{
    for (const QString& op : kGrowthOps)
        m_sim.setHandler(QStringLiteral("account"), op, [this](const Request& request) { return answer(request); });
    m_sim.setHandler(QStringLiteral("config"), QStringLiteral("house-ads"), [this](const Request&) { return houseAds(); });
}

void GrowthEngine::setHouseAds(bool on, std::optional<double> minAge)
{
    QMutexLocker locker(&m_lock);
    m_houseAds = on;
    // Without a value, "min_age" is left out of the reply, which a client can tell apart from an
    // age of 0.
    m_minAge = minAge;
}

Answer GrowthEngine::houseAds()
{
    QMutexLocker locker(&m_lock);
    // Counted before the version check, so requests answered "unknown_op" show up in asked() too.
    // Version 58 gets that answer, 59 the settings.
    ++m_asked[QStringLiteral("house-ads")];
    if (m_sim.version() < 59)
        return Answer::error(QStringLiteral("unknown_op"));
    QJsonObject settings{{QStringLiteral("enabled"), m_houseAds}};
    if (m_minAge)
        settings.insert(QStringLiteral("min_age"), *m_minAge);
    return Answer::ok({{QStringLiteral("known"), true}, {QStringLiteral("house_ads"), settings}});
}

GrowthEngine::~GrowthEngine()
{
    m_sim.stop();
}

void GrowthEngine::refuse(const QString& op, const QString& code)
{
    QMutexLocker locker(&m_lock);
    // Filed under "account", so it has no effect on the house-ads op, which does not look at
    // refusals.
    m_refusals.add(QStringLiteral("account"), op, code);
}

void GrowthEngine::clearRefusals()
{
    QMutexLocker locker(&m_lock);
    m_refusals.clear();
}

void GrowthEngine::setFriendAvailable(bool available)
{
    QMutexLocker locker(&m_lock);
    // Changes only the "friend_available" member of the state reply; naming a friend does not
    // consult it.
    m_friendAvailable = available;
}

// Refused requests are included, and an op that was not requested gives 0.
int GrowthEngine::asked(const QString& op) const
{
    QMutexLocker locker(&m_lock);
    return m_asked.value(op);
}

QMap<QString, QString> GrowthEngine::lastFriendItems() const
{
    QMutexLocker locker(&m_lock);
    return m_lastFriend;
}

QString GrowthEngine::masked(const QString& email)
{
    const qsizetype at = email.indexOf(u'@');
    // With the @ at index 4, the first letter and everything from the @ on are kept, and three
    // dots stand for the rest whatever its length. With no letter before the @, or no @, only the
    // dots are given.
    if (at <= 0)
        return QStringLiteral("•••");
    return email.left(1) + QStringLiteral("•••") + email.mid(at);
}

// Takes no lock, as answer() already holds it and locking again would deadlock. Both friend
// members are present in every reply, null until a friend is named.
QJsonObject GrowthEngine::stateHeld() const
{
    QJsonObject state{{QStringLiteral("ok"), true},
                      {QStringLiteral("enabled"), true},
                      {QStringLiteral("friend_available"), m_friendAvailable},
                      {QStringLiteral("notices_on"), true},
                      {QStringLiteral("friend"), m_friend ? QJsonValue(*m_friend) : QJsonValue(QJsonValue::Null)},
                      {QStringLiteral("friend_line"), QJsonValue(QJsonValue::Null)}};
    if (m_friend)
        state.insert(QStringLiteral("friend_line"),
                     growthLine(QStringLiteral("silentNotice.friendInvited"),
                                m_friend->value(QStringLiteral("email")).toString()
                                    + QStringLiteral(" hasn't accepted yet.")));
    return state;
}

Answer GrowthEngine::answer(const Request& request)
{
    QMutexLocker locker(&m_lock);
    const QString& op = request.op;
    ++m_asked[op];
    // Comes before the branches, so a refused request leaves the friend and the last recorded
    // items untouched.
    if (const std::optional<Answer> refused = m_refusals.find(QStringLiteral("account"), op))
        return *refused;
    if (op == u"invites") {
        return Answer::ok(
            {{QStringLiteral("enabled"), true},
             {QStringLiteral("code"), kCode},
             {QStringLiteral("link"), kLink},
             {QStringLiteral("lines"),
              QJsonArray{growthLine(QStringLiteral("growth.invite.line"),
                                    QStringLiteral("When a friend joins with your link, you both get a bonus."))}}});
    }
    if (op == u"silent-notice-friend") {
        // Recorded before the checks, so a test can see what was sent even when the address is
        // turned down.
        m_lastFriend = request.items;
        const QString email = request.items.value(QStringLiteral("email"));
        if (!email.contains(u'@'))
            return Answer::refused(QStringLiteral("bad_email"), QStringLiteral("That address can't get mail."));
        // One friend at a time: a second name is refused until "silent-notice-end" clears the
        // first.
        if (m_friend)
            return Answer::refused(QStringLiteral("friend_exists"), QStringLiteral("A friend is already named."));
        // Only the masked address is stored here, so replies never carry the full one; that stays
        // in m_lastFriend.
        m_friend = QJsonObject{{QStringLiteral("status"), QStringLiteral("invited")},
                               {QStringLiteral("email"), masked(email)},
                               {QStringLiteral("name"), request.items.value(QStringLiteral("name"))}};
    } else if (op == u"silent-notice-end") {
        // Ending with no friend named is not an error and gives the same state reply.
        m_friend.reset();
    }
    return Answer::ok(stateHeld());
}

} // namespace nv::sim
