/*
 * Finds the next moment at which a session or widget changes by itself, and arms a timer for it.
 * deepEdge() and widgetEdge() only choose a date; timer() does the waiting, in several steps if
 * the date is far off.
 */
#include "core/protection/NVRelockClock.h"

#include "core/base/Clock.h"

#include <QMetaObject>
#include <QPointer>

#include <algorithm>
#include <climits>

namespace nv::NVRelockClock {

std::optional<QDateTime> deepEdge(const V3DeepState& state)
{
    if (!state.active)
        return std::nullopt;
    if (state.untilAt && state.localEndAt)
        return std::min(*state.untilAt, *state.localEndAt);
    // At most one end is set here, so this gives that one, or none when both are missing.
    return state.untilAt ? state.untilAt : state.localEndAt;
}

namespace {

int msUntil(const QDateTime& at)
{
    // QTimer counts in int milliseconds: about 24 days at most per step.
    const qint64 ms = Clock::now().msecsTo(at);
    // A past moment becomes 0, which fires at once. A moment 30 days off is cut to INT_MAX, about
    // 24.8 days, and the remaining 5 or so are armed when that step ends.
    return int(std::clamp<qint64>(ms, 0, INT_MAX));
}

} // namespace

QTimer* timer(const QDateTime& at, QObject* context, std::function<void()> action)
{
    auto* t = new QTimer(context);
    t->setSingleShot(true);
    t->setTimerType(Qt::PreciseTimer);
    QObject::connect(t, &QTimer::timeout, context, [t, at, context, action = std::move(action)] {
        // The timeout may be just the end of a step, so the clock is asked again and the timer
        // rearmed until `at` is reached.
        if (Clock::now() < at) {
            t->start(msUntil(at));
            return;
        }
        t->deleteLater();
        // After the work of this moment, like any other queued event.
        QMetaObject::invokeMethod(context, action, Qt::QueuedConnection);
    });
    t->start(msUntil(at));
    return t;
}

std::optional<QDateTime> widgetEdge(const NVWidgetSnapshot& snapshot, const QDateTime& after)
{
    std::optional<QDateTime> edge;
    const auto consider = [&](const std::optional<QDateTime>& at) {
        // Strictly later, so a caller passing the edge just reached gets the next one. With
        // `after` at 12:00 and times 11:50, 12:00, 12:30 and 13:00, the result is 12:30.
        if (at && *at > after && (!edge || *at < *edge))
            edge = at;
    };
    consider(snapshot.focusLockUntil);
    for (const NVWidgetSnapshot::Sector& s : snapshot.sectors) {
        consider(s.run ? std::optional(s.run->until) : std::nullopt);
        consider(s.pending ? std::optional(s.pending->opensAt) : std::nullopt);
        consider(s.pending ? std::optional(s.pending->until) : std::nullopt);
        consider(s.dayEndsAt);
    }
    return edge;
}

} // namespace nv::NVRelockClock
