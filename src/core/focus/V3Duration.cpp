/*
 * Treats 0 minutes as its own case throughout: the label, the end and the day line each branch on
 * it before any arithmetic.
 */
#include "core/focus/V3Duration.h"

#include "core/kit/V3Clock.h"

namespace nv {

QString V3Duration::label(const V3Words& w) const
{
    using Arg = QuobiStrings::Arg;
    if (minutes == 0)
        return w.t(QStringLiteral("deep.until0700"));
    if (minutes < 60)
        return w.t(QStringLiteral("focus.min"), {Arg::text(QString::number(minutes))});
    // 90 minutes is an hour and a half, never "1 h".
    if (minutes % 60 != 0)
        return w.t(QStringLiteral("deep.clockH"),
                   {Arg::text(QString::number(minutes / 60)), Arg::text(QString::number(minutes % 60))});
    // Only whole hours get here: 120 gives 2, while 90 has left above as 1 and 30.
    return w.t(QStringLiteral("focus.h"), {Arg::text(QString::number(minutes / 60))});
}

QDateTime V3Duration::end(const QDateTime& now, const QTimeZone& tz) const
{
    // Counts elapsed seconds, so a clock change during the session does not alter its length.
    return minutes == 0 ? V3Clock::next0700(now, tz) : now.addSecs(minutes * 60);
}

std::optional<QString> V3Duration::dayLine(const V3Words& w, const QDateTime& now, const QTimeZone& tz) const
{
    if (minutes != 0)
        return std::nullopt;
    const QDateTime morning = V3Clock::next0700(now, tz);
    // Both moments are turned into the same zone before their dates are compared. At 23:00 the
    // next 07:00 falls on tomorrow and the line appears; at 03:00 it is today and there is none.
    if (morning.toTimeZone(tz).date() == now.toTimeZone(tz).date())
        return std::nullopt;
    return w.t(QStringLiteral("deep.untilTomorrow"),
               {QuobiStrings::Arg::text(V3Clock::dayMonth(morning, tz, w.lang))});
}

} // namespace nv
