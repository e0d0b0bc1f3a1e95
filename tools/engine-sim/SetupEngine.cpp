/*
 * Serves the setup table, takes setup profiles and keeps a level per category that requests can
 * change. A stricter level applies at once, while a looser one is noted as pending with the time
 * it is due. Handlers and setters share one lock; now(), refusal() and tableHeld() take none and
 * rely on their caller holding it. Static helpers sign payloads as JWS and write key sets and
 * configurations for the programs that check them.
 */
#include "tools/engine-sim/SetupEngine.h"

#include "core/crypto/Crypto.h"
#include "core/crypto/P256.h"
#include "core/setup/NVSetupBuiltIn.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QSaveFile>
#include <QThread>

namespace nv::sim {

namespace {

// Engines below these versions answer the ops with unknown_op, before any refusal a test has set.
constexpr qint64 kFirstSetupVersion = 39;
constexpr qint64 kFirstRulesVersion = 40;

// The rule of each level, as the built-in preset table words it.
QJsonObject ruleOf(qint64 level)
{
    const auto& levels = NVSetupBuiltIn::table().levels;
    // Clamped to 0 to 5, as setCategory() stores whatever level a test gives and at() must stay
    // inside the table.
    const auto& l = levels.at(std::clamp<qint64>(level, 0, 5));
    QJsonObject rule{{QStringLiteral("mode"), l.mode}};
    if (l.opens)
        rule.insert(QStringLiteral("opens"), double(*l.opens));
    if (l.minutes)
        rule.insert(QStringLiteral("minutes"), double(*l.minutes));
    return rule;
}

// The level a free-time choice stands for: off 0, 15/10/5 minutes 1 to 3, blocked 4.
std::optional<qint64> choiceLevel(const Request& r)
{
    // Off wins over minutes sent along with it.
    if (r.items.value(QStringLiteral("off")) == u"1")
        return 0;
    if (!r.items.contains(QStringLiteral("minutes")))
        return std::nullopt;
    // Compared as text, so just these four values count: "20" or "05" gives no level, and
    // categoryLevel() answers bad_level.
    const QString m = r.items.value(QStringLiteral("minutes"));
    if (m == u"15")
        return 1;
    if (m == u"10")
        return 2;
    if (m == u"5")
        return 3;
    if (m == u"0")
        return 4;
    return std::nullopt;
}

QByteArray b64u(const QByteArray& bytes)
{
    return crypto::base64Url(bytes);
}

} // namespace

SetupEngine::SetupEngine(EngineSim& sim)
    : m_sim(sim)
    , m_now([] { return double(QDateTime::currentMSecsSinceEpoch()) / 1000; })
{
    const NVSetupTable& table = NVSetupBuiltIn::table();
    for (const auto& c : table.sliders()) {
        // The order is kept apart from the map, so the reply can list the categories as the
        // table's sliders do.
        m_order << c.id;
        m_categories.insert(c.id, Category{c.name, table.start(c.id, QStringLiteral("balanced"), NVSetupGender::x),
                                           std::nullopt, std::nullopt, std::nullopt, 0});
    }
    QJsonObject served = QJsonDocument::fromJson(NVSetupBuiltIn::json()).object();
    // The version stands inside the table and beside it in the reply, so this number and
    // m_setupVersion belong together.
    served.insert(QStringLiteral("version"), 5);
    m_setupTable = served;
    m_setupVersion = 5;
    m_setupSource = QStringLiteral("server");
    install();
}

SetupEngine::~SetupEngine()
{
    // The handlers use `this`, so the server is stopped before the members go.
    m_sim.stop();
}

// The function is called with the lock held, so it must not call this class's locking methods, or
// the thread would wait for itself.
void SetupEngine::setNow(std::function<double()> now)
{
    QMutexLocker locker(&m_lock);
    m_now = std::move(now);
}

double SetupEngine::now() const
{
    return m_now();
}

void SetupEngine::setLooseningDelay(double seconds)
{
    QMutexLocker locker(&m_lock);
    m_delay = seconds;
}

void SetupEngine::setSignedIn(bool signedIn)
{
    QMutexLocker locker(&m_lock);
    m_signedIn = signedIn;
}

// Hands out a copy, so later requests do not change it. An unknown id gives a default Category.
SetupEngine::Category SetupEngine::category(const QString& id) const
{
    QMutexLocker locker(&m_lock);
    return m_categories.value(id);
}

void SetupEngine::setCategory(const QString& id, const Category& category)
{
    QMutexLocker locker(&m_lock);
    // tableHeld() walks m_order, so a new id that stood only in the map would never be served. A
    // known id keeps its place.
    if (!m_order.contains(id))
        m_order << id;
    m_categories.insert(id, category);
}

// While set, this object is served in place of the computed table and is also the base of a
// category-level reply. Levels still change underneath and show again once it is taken away.
void SetupEngine::setTableOverride(const std::optional<QJsonObject>& reply)
{
    QMutexLocker locker(&m_lock);
    m_tableOverride = reply;
}

void SetupEngine::setSetupTable(const QJsonObject& table, const QJsonValue& version, const QString& source)
{
    QMutexLocker locker(&m_lock);
    m_setupTable = table;
    m_setupVersion = version;
    m_setupSource = source;
}

QMap<QString, QString> SetupEngine::lastProfile() const
{
    QMutexLocker locker(&m_lock);
    return m_lastProfile;
}

int SetupEngine::profiles() const
{
    QMutexLocker locker(&m_lock);
    return m_profiles;
}

void SetupEngine::setProfileReply(const std::optional<QJsonObject>& members)
{
    QMutexLocker locker(&m_lock);
    m_profileReply = members;
}

void SetupEngine::setProfileDelay(int ms)
{
    QMutexLocker locker(&m_lock);
    m_profileDelay = ms;
}

void SetupEngine::refuse(const QString& action, const QString& op, const QString& code, const QString& message)
{
    QMutexLocker locker(&m_lock);
    m_refusals.add(action, op, code, message);
}

void SetupEngine::clearRefusals()
{
    QMutexLocker locker(&m_lock);
    m_refusals.clear();
}

// The code "garbled" is special: it becomes a 200 whose body is not JSON, to try how a caller
// copes with an unreadable answer. Other codes are passed on as they were set.
std::optional<Answer> SetupEngine::refusal(const QString& action, const QString& op) const
{
    auto answer = m_refusals.find(action, op);
    if (answer && answer->json.value(QStringLiteral("error")).toObject().value(QStringLiteral("code")) == QStringLiteral("garbled"))
        return Answer{200, {}, QByteArray("not json")};
    return answer;
}

void SetupEngine::install()
{
    // Read once here and captured by the handlers, so a version set later does not change which of
    // these ops are known.
    const qint64 version = m_sim.version();
    m_sim.setHandler(QStringLiteral("config"), QStringLiteral("setup"), [this, version](const Request& r) {
        if (version < kFirstSetupVersion)
            return Answer::error(QStringLiteral("unknown_op"));
        QMutexLocker locker(&m_lock);
        if (auto refused = refusal(QStringLiteral("config"), QStringLiteral("setup")))
            return *refused;
        QJsonObject reply{{QStringLiteral("source"), m_setupSource},
                          {QStringLiteral("version"), m_setupVersion},
                          {QStringLiteral("table"), m_setupTable}};
        // Asked for an audience, it says which one it resolved and that only
        // the global and country layers went in.
        QJsonObject audience;
        for (const char* key : {"country", "region", "age", "gender"}) {
            if (r.items.contains(QLatin1String(key)))
                audience.insert(QLatin1String(key), r.items.value(QLatin1String(key)));
        }
        if (!audience.isEmpty()) {
            QJsonArray layers{QStringLiteral("global")};
            // Country "IN" gives the layers "global" and "country:IN". Region, age and gender are
            // echoed in the audience but add no layer.
            if (audience.contains(QStringLiteral("country")))
                layers.append(QString(QStringLiteral("country:") + audience.value(QStringLiteral("country")).toString()));
            reply.insert(QStringLiteral("audience"), audience);
            reply.insert(QStringLiteral("layers"), layers);
        }
        return Answer::ok(reply);
    });
    m_sim.setHandler(QStringLiteral("account"), QStringLiteral("setup-profile"), [this, version](const Request& r) {
        if (version < kFirstSetupVersion)
            return Answer::error(QStringLiteral("unknown_op"));
        int delay = 0;
        Answer answer;
        {
            QMutexLocker locker(&m_lock);
            // Counted and stored before the refusal is looked up, so a test can also see the
            // profiles that were refused.
            ++m_profiles;
            m_lastProfile = r.items;
            // These two belong to the request itself and not to the profile, so lastProfile()
            // leaves them out.
            m_lastProfile.remove(QStringLiteral("op"));
            m_lastProfile.remove(QStringLiteral("fmt"));
            delay = m_profileDelay;
            if (auto refused = refusal(QStringLiteral("account"), QStringLiteral("setup-profile")))
                answer = *refused;
            else
                answer = Answer::ok(m_profileReply.value_or(
                    QJsonObject{{QStringLiteral("saved"), true}, {QStringLiteral("sent"), m_signedIn}}));
        }
        // Sleeps after the lock is released, so a test can call lastProfile() or the setters while
        // the answer is held back.
        if (delay > 0)
            QThread::msleep(delay);
        return answer;
    });
    m_sim.setHandler(QStringLiteral("rules"), QStringLiteral("categories"), [this, version](const Request&) {
        if (version < kFirstRulesVersion)
            return Answer::error(QStringLiteral("unknown_op"));
        return categories();
    });
    m_sim.setHandler(QStringLiteral("rules"), QStringLiteral("category-level"), [this, version](const Request& r) {
        if (version < kFirstRulesVersion)
            return Answer::error(QStringLiteral("unknown_op"));
        return categoryLevel(r);
    });
}

// Call with the lock held. Builds the reply from m_order and the categories, with the time read
// once so that pending changes are judged by the same moment.
QJsonObject SetupEngine::tableHeld() const
{
    QJsonObject byID;
    const double t = now();
    for (const QString& id : m_order) {
        const Category& c = m_categories.value(id);
        QJsonObject o{{QStringLiteral("name"), c.name},
                      {QStringLiteral("level"), double(c.level)},
                      {QStringLiteral("rule"), ruleOf(c.level)},
                      {QStringLiteral("open"), false}};
        // The members of the stored choice go in last, so they replace computed ones of the same
        // name.
        if (c.sent) {
            for (auto it = c.sent->begin(); it != c.sent->end(); ++it)
                o.insert(it.key(), it.value());
        }
        // A waiting change is listed only while its time lies ahead; at the due second itself it
        // is no longer shown.
        if (c.pendingLevel && c.pendingAt > t) {
            QJsonObject pending{{QStringLiteral("level"), double(*c.pendingLevel)}, {QStringLiteral("at"), c.pendingAt}};
            if (c.pendingValue) {
                for (auto it = c.pendingValue->begin(); it != c.pendingValue->end(); ++it)
                    pending.insert(it.key(), it.value());
            }
            o.insert(QStringLiteral("pending"), pending);
        }
        byID.insert(id, o);
    }
    return {{QStringLiteral("ok"), true},
            {QStringLiteral("source"), m_signedIn ? QStringLiteral("account") : QStringLiteral("this_device")},
            {QStringLiteral("signed_in"), m_signedIn},
            {QStringLiteral("table_version"), 1},
            {QStringLiteral("order"), QJsonArray::fromStringList(m_order)},
            {QStringLiteral("categories"), byID}};
}

Answer SetupEngine::categories()
{
    QMutexLocker locker(&m_lock);
    if (auto r = refusal(QStringLiteral("rules"), QStringLiteral("categories")))
        return *r;
    // A refusal comes before the override, so both may be set and the refusal is what the caller
    // gets.
    if (m_tableOverride)
        return Answer::ok(*m_tableOverride);
    return Answer{200, tableHeld(), std::nullopt};
}

// Checks the refusal, the category and the level before it touches the category, so a refused
// request changes nothing.
Answer SetupEngine::categoryLevel(const Request& r)
{
    QMutexLocker locker(&m_lock);
    if (auto refused = refusal(QStringLiteral("rules"), QStringLiteral("category-level")))
        return *refused;
    const QString id = r.items.value(QStringLiteral("cat"));
    if (!m_categories.contains(id))
        return Answer::refused(QStringLiteral("unknown_category"), QStringLiteral("There is no such category."));

    std::optional<qint64> wanted;
    std::optional<QJsonObject> value;
    // A "level" item decides alone: if it is not a number from 0 to 5 the answer is bad_level,
    // even when "off" or "minutes" came too.
    if (r.items.contains(QStringLiteral("level"))) {
        bool ok = false;
        const qint64 level = r.items.value(QStringLiteral("level")).toLongLong(&ok);
        if (ok && level >= 0 && level <= 5)
            wanted = level;
    } else if ((wanted = choiceLevel(r))) {
        // Keeps the choice in the caller's own terms beside the level, since tableHeld() serves
        // both: minutes "10" is level 2 with off false and minutes 10.
        value = *wanted == 0 ? QJsonObject{{QStringLiteral("off"), true}}
                             : QJsonObject{{QStringLiteral("off"), false},
                                           {QStringLiteral("minutes"), r.items.value(QStringLiteral("minutes")).toDouble()}};
    }
    if (!wanted)
        return Answer::refused(QStringLiteral("bad_level"), QStringLiteral("That level does not exist."));

    // A reference into the map, so the changes below are stored. The check above made sure the id
    // exists, and [] adds no new entry.
    Category& c = m_categories[id];
    // Both top levels are blocked: choosing "blocked" there keeps what is in force.
    if (value && *wanted == 4 && c.level > 4)
        wanted = c.level;
    QString decision;
    // From level 3, minutes "0" means level 4 and applies now. Minutes "15" means level 1, which
    // is looser: the level stays 3, and 1 waits until now() plus the delay.
    if (*wanted >= c.level) {
        // Stricter, or what is in force: at once, and nothing waits any more.
        c.level = *wanted;
        if (value)
            c.sent = value;
        // Without this a looser change asked for earlier would still be listed after the stricter
        // choice.
        c.pendingLevel.reset();
        c.pendingValue.reset();
        decision = QStringLiteral("now");
    } else {
        // There is one place for a waiting change, so a second looser request replaces the first
        // and its delay starts again.
        c.pendingLevel = *wanted;
        c.pendingValue = value;
        c.pendingAt = now() + m_delay;
        decision = QStringLiteral("later");
    }
    // Built after the change, so the caller sees the new state in the same answer. An override may
    // lack "ok", which is why it is set below.
    QJsonObject reply = m_tableOverride.value_or(tableHeld());
    reply.insert(QStringLiteral("ok"), true);
    reply.insert(QStringLiteral("decision"), decision);
    return Answer{200, reply, std::nullopt};
}

// Gives the compact form: header, payload and signature in base64url, joined by dots. The
// signature covers the very bytes that are sent, so the JSON must not be written out a second
// time.
QString SetupEngine::signJWS(const QJsonObject& payload, const QByteArray& privateKey, const QString& kid,
                             const QString& typ)
{
    const QJsonObject header{{QStringLiteral("alg"), QStringLiteral("ES256")},
                             {QStringLiteral("typ"), typ},
                             {QStringLiteral("kid"), kid}};
    const QByteArray input = b64u(QJsonDocument(header).toJson(QJsonDocument::Compact)) + '.'
        + b64u(QJsonDocument(payload).toJson(QJsonDocument::Compact));
    // If signing fails the third part is empty and the text ends in a dot; no error is reported.
    const auto signature = crypto::p256::sign(privateKey, input);
    return QString::fromLatin1(input + '.' + b64u(signature.value_or(QByteArray())));
}

QString SetupEngine::jwks(const QByteArray& privateKey, const QString& kid)
{
    // An uncompressed P-256 point has 65 bytes: one format byte, then 32 for x and 32 for y. That
    // is why x starts at 1 and y at 33.
    const QByteArray point = crypto::p256::publicKey(privateKey).value_or(QByteArray());
    const QJsonObject key{{QStringLiteral("kty"), QStringLiteral("EC")},
                          {QStringLiteral("crv"), QStringLiteral("P-256")},
                          {QStringLiteral("alg"), QStringLiteral("ES256")},
                          {QStringLiteral("use"), QStringLiteral("sig")},
                          {QStringLiteral("kid"), kid},
                          {QStringLiteral("x"), QString::fromLatin1(b64u(point.mid(1, 32)))},
                          {QStringLiteral("y"), QString::fromLatin1(b64u(point.mid(33, 32)))}};
    return QString::fromUtf8(QJsonDocument(QJsonObject{{QStringLiteral("keys"), QJsonArray{key}}}).toJson());
}

// Wraps the facts as "free_time" in a signed payload and stores it under "jws". The file is
// replaced in one step by commit(), so on failure an earlier one stays as it was.
bool SetupEngine::writeConfig(const QString& path, const QJsonObject& freeTime, const QByteArray& privateKey,
                              const QString& kid, const QString& typ)
{
    const QString jws = signJWS({{QStringLiteral("free_time"), freeTime}}, privateKey, kid, typ);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(QJsonDocument(QJsonObject{{QStringLiteral("jws"), jws}}).toJson(QJsonDocument::Compact));
    return file.commit();
}

} // namespace nv::sim
