/*
 * Keeps each week's report and fetches the shown one on a worker. A refresh first settles whose
 * account it is, then picks the week, stops if that week is loading or recent enough, and marks it
 * as loading before the fetch starts. Choosing a week does not load it; a refresh has to follow.
 */
#include "core/todaydesks/WeekReportDesk.h"

#include "core/account/AccountInfo.h"
#include "core/base/Async.h"
#include "core/base/Clock.h"
#include "core/protection/GuardState.h"
#include "core/today/NVReportWeeks.h"
#include "core/todaydesks/EngineStats.h"
#include "core/todaydesks/StatsDesk.h"

namespace nv {

WeekReportDesk::WeekReportDesk(QObject* parent) : WeekReportDesk(Backend{}, parent) {}

WeekReportDesk::WeekReportDesk(Backend backend, QObject* parent) : QObject(parent), m_backend(std::move(backend))
{
    // Only the parts left empty are filled in, so a caller can replace one and keep the default
    // other.
    if (!m_backend.fetch)
        m_backend.fetch = Engine::weeklyReport;
    if (!m_backend.summary)
        m_backend.summary = [] { return StatsDesk::shared().summary(); };
}

WeekReportDesk& WeekReportDesk::shared()
{
    static WeekReportDesk* desk = new WeekReportDesk;
    return *desk;
}

void WeekReportDesk::setChosen(std::optional<QString> week)
{
    m_chosen = std::move(week);
    Q_EMIT changed();
}

QTimeZone WeekReportDesk::timeZone() const
{
    return NVStatsSummary::zoneOf(m_backend.summary());
}

QString WeekReportDesk::week(const QDateTime& now) const
{
    const QTimeZone tz = timeZone();
    const QStringList weeks = NVReportWeeks::available(now, tz, m_historyDays);
    // A choice outside the available weeks is passed over but not cleared, so it applies again if
    // its week becomes available.
    if (m_chosen && weeks.contains(*m_chosen))
        return *m_chosen;
    const QString current = NVReportWeeks::week(now, tz);
    const QString last = NVReportWeeks::shift(current, -1, tz).value_or(current);
    if (!weeks.isEmpty() && !weeks.contains(last))
        return weeks.first();
    return last;
}

WeekReportDesk::Load WeekReportDesk::load(const QString& week) const
{
    return m_loads.value(week);
}

std::optional<QString> WeekReportDesk::accountKey(const AccountInfo& account)
{
    if (!account.linked)
        return std::nullopt;
    // The e-mail alone was "" for every phone-only account, so one showed another's reports.
    return account.phoneMasked.value_or(QString()) + u'\n' + account.emailMasked.value_or(QString()) + u'\n'
           + account.deviceID.value_or(QString());
}

void WeekReportDesk::refresh(const GuardState& state, const QDateTime& now, bool paced)
{
    refresh(state.account(), now, paced);
}

void WeekReportDesk::refresh(const AccountInfo& account, const QDateTime& now, bool paced)
{
    const std::optional<QString> key = accountKey(account);
    // This runs before the return for an unlinked account, so signing out empties the cache too.
    // Raising m_generation is what makes a reply still under way count as stale.
    if (key != m_account) {
        m_account = key;
        ++m_generation;
        m_loads.clear();
        m_loadedAt.clear();
        m_historyDays = kHistoryDays;
        Q_EMIT changed();
    }
    if (!key)
        return;
    const QString w = week(now);
    // Holds for unpaced calls as well, so a retry cannot start a second fetch of the same week.
    if (m_loads.value(w).kind == Load::Kind::loading)
        return;
    if (const auto at = m_loadedAt.constFind(w); paced && at != m_loadedAt.constEnd()) {
        const bool current = w == NVReportWeeks::week(now, timeZone());
        const double age = double(at->msecsTo(now)) / 1000.0;
        if (age < (current ? kThisWeekSeconds : kPastWeekSeconds))
            return;
    }
    // The earlier outcome is dropped here, so readers see no report while the week reloads.
    m_loads.insert(w, Load{Load::Kind::loading, std::nullopt});
    Q_EMIT changed();
    const qint64 asked = m_generation;
    auto fetch = m_backend.fetch;
    inBackground(this, [fetch, w] { return fetch(w); }, [this, asked, w](const NVWeeklyReportOutcome& outcome) {
        if (asked != m_generation)
            return;
        m_loads.insert(w, Load{Load::Kind::done, outcome});
        // Stamped on arrival, whatever the outcome holds, so the pause starts when the reply comes
        // and not when it was asked for.
        m_loadedAt.insert(w, Clock::now());
        Q_EMIT changed();
    });
}

} // namespace nv
