/*
 * Screen and widget refreshes differ only in the pace they hand to ask(), which applies the
 * refusals common to both, starts the fetch and has complete() store or drop the reply. The two
 * paces keep separate turns but share one request slot, m_asking. The caller's now paces requests,
 * while Clock::now() stamps a reply and ages it in summary().
 */
#include "core/todaydesks/StatsDesk.h"

#include "core/base/Async.h"
#include "core/base/Clock.h"
#include "core/protection/GuardState.h"

namespace nv {

namespace {

constexpr qint64 kStatsVersion = 35;

double secondsBetween(const QDateTime& from, const QDateTime& to)
{
    return double(from.msecsTo(to)) / 1000.0;
}

} // namespace

bool NVOncePerMinute::allow(const QDateTime& now)
{
    // At an interval of 60, a call 59 seconds after the last is refused and one after exactly 60
    // passes. A refusal leaves last as it was, so frequent calls never postpone the next turn.
    if (last && !(now < *last) && secondsBetween(*last, now) < interval)
        return false;
    last = now;
    return true;
}

StatsDesk::StatsDesk(QObject* parent) : StatsDesk(Backend{}, parent) {}

StatsDesk::StatsDesk(Backend backend, QObject* parent) : QObject(parent), m_backend(std::move(backend))
{
    m_pace.interval = 60;
}

StatsDesk& StatsDesk::shared()
{
    static StatsDesk* desk = new StatsDesk;
    return *desk;
}

std::optional<NVStatsSummary> StatsDesk::summary() const
{
    if (!m_fetched || !m_fetchedAt)
        return std::nullopt;
    // A clock that went back counts the summary as fresh.
    if (secondsBetween(*m_fetchedAt, Clock::now()) < kFreshSeconds)
        return m_fetched;
    return std::nullopt;
}

void StatsDesk::refresh(const GuardState& state, const QDateTime& now)
{
    refresh(state.account().linked, now);
}

void StatsDesk::refresh(bool linked, const QDateTime& now)
{
    ask(linked, now, [this, now] { return m_pace.allow(now); });
}

void StatsDesk::refreshForWidget(const GuardState& state, bool placed, const QDateTime& now)
{
    refreshForWidget(state.account().linked, placed, now);
}

void StatsDesk::refreshForWidget(bool linked, bool placed, const QDateTime& now)
{
    ask(linked, now, [this, placed, now] {
        if (!placed)
            return false;
        if (m_fetchedAt && !(now < *m_fetchedAt) && secondsBetween(*m_fetchedAt, now) < kWidgetFreshSeconds)
            return false;
        return m_widgetPace.pace.allow(now);
    });
}

void StatsDesk::ask(bool linked, const QDateTime& now, const std::function<bool()>& paced)
{
    if (!linked) {
        // Raised even with nothing stored, since a request may still be out and its reply must no
        // longer match. Repeated unlinked calls emit nothing.
        ++m_generation;
        const bool had = m_fetched.has_value();
        m_fetched.reset();
        m_fetchedAt.reset();
        if (had)
            Q_EMIT changed();
        return;
    }
    if (m_backend.installedVersion() < kStatsVersion || m_asking)
        return;
    if (m_unsupportedUntil && now < *m_unsupportedUntil)
        return;
    // Asked last, so a call refused above never spends its turn.
    if (!paced())
        return;
    m_asking = true;
    const qint64 asked = m_generation;
    inBackground(this, m_backend.fetch, [this, asked](const Engine::StatsSummaryResult& result) { complete(asked, result); });
}

void StatsDesk::complete(qint64 asked, const Engine::StatsSummaryResult& result)
{
    // Cleared before the generation test, or a dropped reply would leave it set and block every
    // later request.
    m_asking = false;
    if (asked != m_generation)
        return;
    const QDateTime at = Clock::now();
    if (result) {
        m_fetched = result.value();
        m_fetchedAt = at;
        m_unsupportedUntil.reset();
        Q_EMIT changed();
        return;
    }
    // Only the sign-out codes below discard the summary; after any other failure the last one is
    // still handed out until it grows too old.
    const QString& code = result.error().code;
    if (code == u"engine_outdated") {
        m_unsupportedUntil = at.addSecs(qint64(kQuietAfterOutdated));
    } else if (code == u"signed_out" || code == u"not_linked" || code == u"not_signed_in") {
        m_fetched.reset();
        m_fetchedAt.reset();
        Q_EMIT changed();
    }
}

} // namespace nv
