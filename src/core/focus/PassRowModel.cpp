/*
 * Builds the pass row's texts from the scroll state at one given moment and keeps nothing between
 * calls. `make` gives none as soon as `openUntil` holds a value, even a past one, while `running`
 * needs that end to be still ahead. Between a pass's end and the next change of the scroll state,
 * neither gives a text.
 */
#include "core/focus/PassRowModel.h"

#include "core/focus/V3PassClock.h"
#include "core/kit/V3Clock.h"

namespace nv {

namespace {

using RowArg = QuobiStrings::Arg;

// Epoch seconds with the milliseconds kept as a fraction, the form in which `lockUntil` and
// `openUntil` are compared here.
double rowSeconds(const QDateTime& at)
{
    return double(at.toMSecsSinceEpoch()) / 1000.0;
}

} // namespace

std::optional<PassRowModel> PassRowModel::make(const std::optional<V3Pricing>& pricing, const V3ScrollState& scroll,
                                               const std::optional<V3Limits>&, const QDateTime& now,
                                               const QTimeZone& tz, const V3Words& w)
{
    if (!pricing || !pricing->walletActive() || !pricing->info.sold || pricing->info.passes().isEmpty()
        || scroll.openUntil)
        return std::nullopt;
    PassRowModel m;
    m.title = w.t(QStringLiteral("pass.title"));
    // Strictly later: a lock that ends exactly at `now` no longer holds the door.
    m.locked = scroll.lockUntil && *scroll.lockUntil > rowSeconds(now);
    if (m.locked) {
        const QDateTime until = V3PassClock::moment(*scroll.lockUntil);
        m.line = w.t(QStringLiteral("pass.lockedOpen"), {RowArg::text(V3Clock::weekdayDate(until, tz, w.lang))});
    } else {
        m.line = w.t(QStringLiteral("pass.from2"));
    }
    return m;
}

std::optional<QString> PassRowModel::running(const V3ScrollState& scroll, const std::optional<V3Pricing>& pricing,
                                             const QDateTime& now, const QTimeZone& tz, const V3Words& w)
{
    const double at = rowSeconds(now);
    if (!scroll.openUntil || !(*scroll.openUntil > at))
        return std::nullopt;
    // The last pass's number wins over the day count; with neither present the line shows 0.
    const qint64 used = scroll.last ? scroll.last->n : scroll.days.value(V3PassClock::dayKey(now, tz), 0);
    const qint64 daily = pricing ? pricing->info.passMaxPerDay : 3;
    return w.t(QStringLiteral("pass.running2"),
               {RowArg::text(QString::number(used)), RowArg::text(QString::number(daily)),
                RowArg::text(V3PassClock::left(*scroll.openUntil - at))});
}

} // namespace nv
