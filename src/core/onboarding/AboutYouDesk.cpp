/*
 * Answers questions about the user's place and the setup table from memory where it can, and
 * otherwise through one of two roads picked by the engine's version. Fetches run with the desk as
 * their context, while each asker is held by a weak pointer and skipped once gone. A result is
 * stored before anyone is told of it, so whoever reads the desk on hearing the news finds it
 * there. A failed fetch reaches the asker as an empty answer and leaves nothing behind, so the
 * next ask tries again.
 */
#include "core/onboarding/AboutYouDesk.h"

#include "core/base/Async.h"
#include "core/setup/NVSetupCountries.h"
#include "core/setupdesks/EngineRules.h"
#include "core/setupdesks/EngineSetupFacts.h"
#include "core/setupdesks/NVSetupServer.h"

#include <QTimer>

namespace nv {

namespace {
bool engineRoad()
{
    return Engine::gateVersion() >= Engine::kFirstFactsVersion;
}
} // namespace

AboutYouDesk::Fetchers AboutYouDesk::Fetchers::live()
{
    Fetchers f;
    f.location = [](QObject* context, Done<NVSetupLocation> done) {
        if (engineRoad())
            inBackground(context, [] { return Engine::setupLocation(); }, std::move(done));
        else
            NVSetupServer::location(NVSetupServer::Server::live(), context, std::move(done));
    };
    f.regions = [](const QString& country, QObject* context, Done<NVSetupRegions> done) {
        if (engineRoad())
            inBackground(context, [country] { return Engine::setupRegions(country); }, std::move(done));
        else
            NVSetupServer::regions(NVSetupServer::Server::live(), country, context, std::move(done));
    };
    f.table = [](const NVSetupAudience& audience, QObject* context, Done<NVSetupTable> done) {
        // An empty audience is answered with nothing and no fetch, but still on a later turn of
        // the event loop, like the other roads.
        if (audience.empty())
            QTimer::singleShot(0, context, [done] { done(std::nullopt); });
        else if (engineRoad())
            inBackground(context, [audience] { return Engine::resolvedSetupTable(audience); }, std::move(done));
        else
            NVSetupServer::resolvedTable(NVSetupServer::Server::live(), audience, context, std::move(done));
    };
    return f;
}

AboutYouDesk::AboutYouDesk(Fetchers fetchers, QObject* parent) : QObject(parent), m_fetchers(std::move(fetchers)) {}

AboutYouDesk& AboutYouDesk::shared()
{
    // Never deleted, so no destructor runs while the process shuts down.
    static auto* desk = new AboutYouDesk(Fetchers::live());
    return *desk;
}

// Delivers a known value on the next turn of the event loop, so a caller sees the same order as
// with a real fetch. The value is copied now; changes to the store before delivery do not alter
// it. A context that is gone gets no answer.
template <typename T>
void AboutYouDesk::later(QObject* context, Done<T> done, const std::optional<T>& value)
{
    QPointer<QObject> guard(context);
    QTimer::singleShot(0, context, [guard, done = std::move(done), value] {
        if (guard)
            done(value);
    });
}

bool AboutYouDesk::hasRegions(const QString& code) const
{
    // A loaded list outranks the built-in one even when it is empty: the country then counts as
    // having no regions.
    const auto it = m_regions.constFind(code);
    if (it != m_regions.constEnd())
        return !it->regions.isEmpty();
    return NVSetupCountries::withRegions().contains(code);
}

std::optional<NVSetupRegions> AboutYouDesk::regions(const QString& code) const
{
    const auto it = m_regions.constFind(code);
    return it == m_regions.constEnd() ? std::nullopt : std::optional(*it);
}

void AboutYouDesk::loadRegions(const QString& code, QObject* context, Done<NVSetupRegions> done)
{
    if (auto known = regions(code))
        return later(context, std::move(done), known);
    // The desk keeps every list it loads, also one that comes after the asker
    // (a closed picker) is gone; only the asker's answer is dropped then.
    QPointer<AboutYouDesk> self(this);
    QPointer<QObject> asker(context);
    // The list goes in before the signal, so a slot that calls regions() already sees it, and the
    // asker hears last. Asks for one country that overlap are not joined here; each starts its own
    // fetch.
    m_fetchers.regions(code, this, [self, asker, code, done](const std::optional<NVSetupRegions>& list) {
        if (self && list) {
            self->m_regions.insert(code, *list);
            Q_EMIT self->regionsChanged();
        }
        if (asker)
            done(list);
    });
}

// Two steps in a row: the location first, then the regions of its country. A gap in either gives
// an empty answer, and an asker gone after the first step spares the second.
void AboutYouDesk::findState(QObject* context, Done<Found> done)
{
    QPointer<AboutYouDesk> self(this);
    QPointer<QObject> guard(context);
    m_fetchers.location(this, [self, guard, done](const std::optional<NVSetupLocation>& where) {
        if (!guard)
            return;
        if (!self || !where || !where->country || !where->region)
            return done(std::nullopt);
        const QString region = *where->region;
        self->loadRegions(*where->country, guard, [done, region](const std::optional<NVSetupRegions>& list) {
            if (list) {
                // The codes must match exactly. A region code the list does not hold ends in the
                // empty answer below.
                for (const NVSetupRegion& r : list->regions) {
                    if (r.code == region)
                        return done(Found{list->country, r});
                }
            }
            done(std::nullopt);
        });
    });
}

void AboutYouDesk::resolvedTable(const NVSetupAudience& audience, QObject* context, Done<NVSetupTable> done)
{
    // The type is spelled out because it cannot be deduced from nullopt.
    if (audience.empty())
        return later<NVSetupTable>(context, std::move(done), std::nullopt);
    const auto cached = m_tables.constFind(audience);
    if (cached != m_tables.constEnd())
        return later(context, std::move(done), std::optional(*cached));
    // Has to be read before the next line, which creates the entry; afterwards it would always be
    // true and no fetch would ever start.
    const bool running = m_inFlight.contains(audience);
    m_inFlight[audience].append({context, std::move(done)});
    if (running)
        return;
    // The fetch belongs to the desk, so a caller that goes away stops no one else's answer.
    m_fetchers.table(audience, this, [this, audience](const std::optional<NVSetupTable>& table) {
        if (table)
            m_tables.insert(audience, *table);
        // Taken out before the answers go round, so a waiter that asks again after a failure
        // starts a new fetch instead of joining a finished one. Three asks during one fetch get
        // three answers, in the order they came.
        const QList<Waiter> waiters = m_inFlight.take(audience);
        for (const Waiter& w : waiters) {
            if (w.context)
                w.done(table);
        }
    });
}

} // namespace nv
