/*
 * Both handlers are installed under "config" and wrapped alike: a version check, then under the
 * lock either a refusal set by a test or the op's own reply, and last the delay. Constructing the
 * object installs them; the setters then change what later requests get. The built-in region lists
 * are a fallback for countries that no test has set. The EngineSim passed in has to outlive this
 * object, since the destructor still calls it.
 */
#include "tools/engine-sim/FactsEngine.h"

#include <QThread>

namespace nv::sim {

namespace {
// With version 40 both ops answer "unknown_op"; with 41 they give their replies.
constexpr qint64 kFirstFactsVersion = 41;

// Joins the country and the short code, so "US" with "CA" gives "US-CA" and "CA" with "ON" gives
// "CA-ON"; the tables hold only the second half.
QJsonArray list(const QString& country, std::initializer_list<std::pair<const char*, const char*>> entries)
{
    QJsonArray out;
    // The names go through fromUtf8 because "Québec" is not ASCII and would be garbled if read as
    // Latin-1; the codes are plain ASCII.
    for (const auto& [code, name] : entries)
        out.append(QJsonObject{{QStringLiteral("code"), QString(country + u'-' + QLatin1String(code))},
                               {QStringLiteral("name"), QString::fromUtf8(name)}});
    return out;
}
} // namespace

// The country is matched exactly, so "us" in lower case finds no list.
QJsonArray FactsEngine::builtInRegions(const QString& country)
{
    if (country == u"US")
        return list(country, {{"AL", "Alabama"}, {"AK", "Alaska"}, {"AZ", "Arizona"}, {"AR", "Arkansas"},
                              {"CA", "California"}, {"CO", "Colorado"}, {"CT", "Connecticut"}, {"DE", "Delaware"},
                              {"DC", "District of Columbia"}, {"FL", "Florida"}, {"GA", "Georgia"}, {"HI", "Hawaii"},
                              {"ID", "Idaho"}, {"IL", "Illinois"}, {"IN", "Indiana"}, {"IA", "Iowa"}, {"KS", "Kansas"},
                              {"KY", "Kentucky"}, {"LA", "Louisiana"}, {"ME", "Maine"}, {"MD", "Maryland"},
                              {"MA", "Massachusetts"}, {"MI", "Michigan"}, {"MN", "Minnesota"}, {"MS", "Mississippi"},
                              {"MO", "Missouri"}, {"MT", "Montana"}, {"NE", "Nebraska"}, {"NV", "Nevada"},
                              {"NH", "New Hampshire"}, {"NJ", "New Jersey"}, {"NM", "New Mexico"}, {"NY", "New York"},
                              {"NC", "North Carolina"}, {"ND", "North Dakota"}, {"OH", "Ohio"}, {"OK", "Oklahoma"},
                              {"OR", "Oregon"}, {"PA", "Pennsylvania"}, {"RI", "Rhode Island"},
                              {"SC", "South Carolina"}, {"SD", "South Dakota"}, {"TN", "Tennessee"}, {"TX", "Texas"},
                              {"UT", "Utah"}, {"VT", "Vermont"}, {"VA", "Virginia"}, {"WA", "Washington"},
                              {"WV", "West Virginia"}, {"WI", "Wisconsin"}, {"WY", "Wyoming"}});
    if (country == u"IN")
        return list(country, {{"AP", "Andhra Pradesh"}, {"AS", "Assam"}, {"BR", "Bihar"}, {"DL", "Delhi"},
                              {"GA", "Goa"}, {"GJ", "Gujarat"}, {"HR", "Haryana"}, {"KA", "Karnataka"},
                              {"KL", "Kerala"}, {"MH", "Maharashtra"}, {"MP", "Madhya Pradesh"}, {"OR", "Odisha"},
                              {"PB", "Punjab"}, {"RJ", "Rajasthan"}, {"TN", "Tamil Nadu"}, {"TG", "Telangana"},
                              {"UP", "Uttar Pradesh"}, {"WB", "West Bengal"}});
    if (country == u"CA")
        return list(country, {{"AB", "Alberta"}, {"BC", "British Columbia"}, {"MB", "Manitoba"},
                              {"NB", "New Brunswick"}, {"NL", "Newfoundland and Labrador"}, {"NS", "Nova Scotia"},
                              {"ON", "Ontario"}, {"PE", "Prince Edward Island"}, {"QC", "Québec"},
                              {"SK", "Saskatchewan"}});
    if (country == u"AU")
        return list(country, {{"ACT", "Australian Capital Territory"}, {"NSW", "New South Wales"},
                              {"NT", "Northern Territory"}, {"QLD", "Queensland"}, {"SA", "South Australia"},
                              {"TAS", "Tasmania"}, {"VIC", "Victoria"}, {"WA", "Western Australia"}});
    if (country == u"GB")
        return list(country, {{"ENG", "England"}, {"NIR", "Northern Ireland"}, {"SCT", "Scotland"}, {"WLS", "Wales"}});
    // An unlisted country gives an empty array, which the "regions" op still sends as an ok
    // answer.
    return {};
}

FactsEngine::FactsEngine(EngineSim& sim)
    : m_sim(sim)
    , m_location{{QStringLiteral("ok"), true}, {QStringLiteral("country"), QStringLiteral("US")},
                 {QStringLiteral("region"), QStringLiteral("US-CA")}}
{
    const qint64 version = sim.version();
    // Each handler keeps its own copies of the op, the version and the reply function, since it is
    // called after the locals of this constructor are gone.
    const auto answer = [this, version](const QString& op, auto reply) {
        m_sim.setHandler(QStringLiteral("config"), op, [this, version, op, reply](const Request& r) {
            if (version < kFirstFactsVersion)
                return Answer::error(QStringLiteral("unknown_op"));
            int delay = 0;
            Answer out;
            {
                // The reply runs with m_lock held, so a reply function must not call the setters:
                // QMutex is not recursive by default and would deadlock. A refused op skips its
                // reply.
                QMutexLocker locker(&m_lock);
                delay = m_delay;
                const auto refused = m_refusals.find(QStringLiteral("config"), op);
                out = refused ? *refused : reply(r);
            }
            // The sleep comes after the lock is released, so a test can still use the setters
            // while an answer is held back. The check also keeps a negative delay from becoming a
            // huge unsigned one.
            if (delay > 0)
                QThread::msleep(ulong(delay));
            return out;
        });
    };
    // The object goes out as stored, without Answer::ok, which is why the default location carries
    // its own "ok" member.
    answer(QStringLiteral("location"), [this](const Request&) { return Answer{200, m_location, {}}; });
    answer(QStringLiteral("regions"), [this](const Request& r) {
        const QString country = r.items.value(QStringLiteral("country"));
        // Asks whether the country was set, not whether its list has entries, so an empty array
        // given to setRegions replaces the built-in list.
        const QJsonArray regions = m_regions.contains(country) ? m_regions.value(country) : builtInRegions(country);
        return Answer::ok({{QStringLiteral("country"), country}, {QStringLiteral("regions"), regions}});
    });
}

FactsEngine::~FactsEngine()
{
    // The handlers hold this object's address and use its lock, so serving has to stop in the
    // destructor body, while the members still exist.
    m_sim.stop();
}

void FactsEngine::setLocation(const QJsonObject& reply)
{
    QMutexLocker locker(&m_lock);
    m_location = reply;
}

void FactsEngine::setRegions(const QString& country, const QJsonArray& regions)
{
    QMutexLocker locker(&m_lock);
    m_regions.insert(country, regions);
}

void FactsEngine::setDelay(int ms)
{
    QMutexLocker locker(&m_lock);
    m_delay = ms;
}

// Takes effect with the next request for the op; a second call for the same op replaces the code.
void FactsEngine::refuse(const QString& op, const QString& code)
{
    QMutexLocker locker(&m_lock);
    m_refusals.add(QStringLiteral("config"), op, code);
}

// Lifts the refusals of both ops at once; location, regions and delay stay as they were set.
void FactsEngine::clearRefusals()
{
    QMutexLocker locker(&m_lock);
    m_refusals.clear();
}

} // namespace nv::sim
