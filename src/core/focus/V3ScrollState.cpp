/*
 * Reads the "scroll" member of the engine's state into typed fields. Unreadable parts are left out
 * one at a time, so one bad entry does not lose the others. Only the open pass is tested against
 * the clock here; the lock and the last pass are handed on as recorded, and their readers must
 * compare the times.
 */
#include "core/focus/V3ScrollState.h"

#include "core/base/JSONRead.h"
#include "core/money/MoneyRead.h"

namespace nv {

namespace {

// A year of days is more than the engine keeps.
constexpr qsizetype kMaxDays = 400;

} // namespace

V3ScrollState V3ScrollState::from(const QJsonObject& state, double now)
{
    V3ScrollState s;
    const auto scroll = MoneyRead::object(state.value(QStringLiteral("scroll")));
    if (!scroll)
        return s;
    const QJsonObject days = MoneyRead::object(scroll->value(QStringLiteral("days"))).value_or(QJsonObject());
    // The cap counts stored days, so entries skipped as unreadable do not use it up.
    for (auto it = days.begin(); it != days.end() && s.days.size() < kMaxDays; ++it) {
        if (const auto n = JSONRead::int_(it.value()))
            s.days.insert(it.key(), *n);
    }
    // May lie in the past; V3PassEndView compares it with its own now before calling the pass
    // locked.
    s.lockUntil = JSONRead::double_(scroll->value(QStringLiteral("lock_until")));
    if (const auto last = MoneyRead::object(scroll->value(QStringLiteral("last")))) {
        const auto until = JSONRead::double_(last->value(QStringLiteral("until")));
        // The end is the one field a last pass cannot do without; the numbers beside it fall back
        // to 0.
        if (until) {
            Last l;
            l.gid = JSONRead::string(last->value(QStringLiteral("gid")));
            l.n = JSONRead::int_(last->value(QStringLiteral("n"))).value_or(0);
            l.max = JSONRead::int_(last->value(QStringLiteral("max"))).value_or(0);
            l.minutes = JSONRead::int_(last->value(QStringLiteral("minutes"))).value_or(0);
            l.at = JSONRead::double_(last->value(QStringLiteral("at"))).value_or(0);
            l.until = *until;
            s.last = l;
        }
    }
    // Strictly later than now: a pass ending at exactly now counts as closed.
    if (const auto open = JSONRead::double_(scroll->value(QStringLiteral("open_until"))); open && *open > now)
        s.openUntil = open;
    return s;
}

} // namespace nv
