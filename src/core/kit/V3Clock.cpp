/*
 * Works out the next 07:00 in a given zone and formats times, durations and dates for the focus
 * screens. `next0700` asks `sevenOn` for one calendar day after another until the result is far
 * enough ahead. The date functions use a Hindi pattern when the base language is Hindi and the
 * shared short formats otherwise.
 */
#include "core/kit/V3Clock.h"

#include "core/kit/V3Language.h"
#include "core/l10n/NVFormat.h"

namespace nv::V3Clock {

namespace {

constexpr qint64 kAhead = 900;
constexpr qint64 kDay = 86400;
const QTime kSeven(7, 0);
const char* const kHindi = "hi_IN@numbers=latn";

// 07:00 on a calendar day of the zone; where the clocks skip it, the first
// moment after the gap. Invalid when the zone cannot say.
QDateTime sevenOn(const QDate& day, const QTimeZone& tz)
{
    // Qt may answer a skipped clock time with a valid but shifted one, so the time of day is
    // checked as well as validity.
    const QDateTime at(day, kSeven, tz);
    if (at.isValid() && at.toTimeZone(tz).time() == kSeven)
        return at;
    // Looks for the first change of the clocks from the start of that day, and uses it only if it
    // falls on the same day. With clocks going from 06:30 to 07:30, the result is 07:30.
    const QTimeZone::OffsetData gap = tz.nextTransition(day.startOfDay(tz));
    if (gap.atUtc.isValid() && gap.atUtc.toTimeZone(tz).date() == day)
        return gap.atUtc.toTimeZone(tz);
    return at;
}

bool isHindi(const QString& lang) { return V3Language::base(lang) == u"hi"; }

} // namespace

QDateTime next0700(const QDateTime& after, const QTimeZone& tz)
{
    QDate day = after.toTimeZone(tz).date();
    QDateTime candidate = sevenOn(day, tz);
    // `after` itself lies before `earliest`, so the loop below is sure to move on to the next day.
    if (!candidate.isValid())
        candidate = after;
    const QDateTime earliest = after.addSecs(kAhead);
    // From 06:45 today's 07:00 is exactly 900 seconds ahead and is kept; from 06:50 it is too
    // near, and tomorrow's is taken.
    while (candidate < earliest) {
        day = day.addDays(1);
        const QDateTime next = sevenOn(day, tz);
        // Adding a day's seconds when the zone gives no answer keeps the candidate growing, so the
        // loop ends.
        candidate = next.isValid() ? next : candidate.addSecs(kDay);
    }
    return candidate;
}

QString hhmm(const QDateTime& date, const QTimeZone& tz) { return NVFormat::hhmm(date, tz); }

QString duration(qint64 minutes, const V3Words& w)
{
    using Arg = QuobiStrings::Arg;
    // Zero and negative values become 1 too.
    const qint64 m = minutes >= 2 ? minutes : 1;
    if (m < 60)
        return w.t(QStringLiteral("deep.clockM"), {Arg::text(QString::number(m))});
    // 120 minutes gives just "2" for the hours; 125 goes on to the next line with "2" and "5".
    if (m % 60 == 0)
        return w.t(QStringLiteral("focus.h"), {Arg::text(QString::number(m / 60))});
    return w.t(QStringLiteral("deep.clockH"), {Arg::text(QString::number(m / 60)), Arg::text(QString::number(m % 60))});
}

QString dayMonth(const QDateTime& date, const QTimeZone& tz, const QString& lang)
{
    return isHindi(lang) ? NVFormat::pattern(date, QStringLiteral("d MMM"), tz, kHindi)
                         : NVFormat::dayMonthShort(date, tz);
}

QString weekdayDate(const QDateTime& date, const QTimeZone& tz, const QString& lang)
{
    return isHindi(lang) ? NVFormat::pattern(date, QStringLiteral("EEEE d MMM"), tz, kHindi)
                         : NVFormat::weekdayDayMonthShort(date, tz);
}

} // namespace nv::V3Clock
