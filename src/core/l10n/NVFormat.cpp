/*
 * Builds fixed-English date, clock and duration texts without asking any locale. The date
 * functions return an empty string for an invalid date, move the moment into the wanted zone with
 * inZone(), and only then take its day or time, since the zone decides which day it is. The
 * duration functions first reduce their seconds to a whole, non-negative count: duration() and
 * durationWords() round up to minutes, while words(), ms() and msShort() round down to seconds.
 */
#include "core/l10n/NVFormat.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace nv::NVFormat {

namespace {

// Fixed English names, Monday first (QDate::dayOfWeek counts from 1 = Monday).
constexpr std::array<const char*, 7> kWeekdays = {
    "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
constexpr std::array<const char*, 7> kWeekdaysShort = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
constexpr std::array<const char*, 12> kMonths = {"January", "February", "March", "April", "May", "June",
                                                  "July", "August", "September", "October", "November",
                                                  "December"};
constexpr std::array<const char*, 12> kMonthsShort = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

QDateTime inZone(const QDateTime& date, const QTimeZone& zone)
{
    // An invalid zone falls back to the system's local time.
    return zone.isValid() ? date.toTimeZone(zone) : date.toLocalTime();
}

// A name from a table by a 1-based number; out of range (an invalid date) gives "".
template <size_t N>
QString named(const std::array<const char*, N>& table, int number)
{
    // Qt gives 0 for the day of week and month of an invalid date, which the lower bound catches
    // before the subtraction.
    return number >= 1 && size_t(number) <= N ? QLatin1String(table[size_t(number - 1)]) : QString();
}
QString weekday(const QDate& d)
{
    return named(kWeekdays, d.dayOfWeek());
}
QString weekdayAbbr(const QDate& d)
{
    return named(kWeekdaysShort, d.dayOfWeek());
}
QString month(const QDate& d)
{
    return named(kMonths, d.month());
}
QString monthAbbr(const QDate& d)
{
    return named(kMonthsShort, d.month());
}

// Seconds as a whole number that a duration can count with: not finite reads
// as 0, and the magnitude stays far inside 64 bits.
constexpr double kLimit = 9.0e18;
double sane(double seconds)
{
    if (!std::isfinite(seconds))
        return 0;
    // Casting a double beyond the 64-bit range is undefined, so the clamp must come before the
    // casts in minutesUp() and secondsDown().
    return std::clamp(seconds, -kLimit, kLimit);
}

// Whole minutes, rounded up; below 1 is 0.
qint64 minutesUp(double seconds)
{
    // 61 seconds give 2 minutes, and a single second already gives 1.
    const double m = std::ceil(sane(seconds) / 60.0);
    return m < 1 ? 0 : qint64(m);
}

// Whole seconds, rounded down; below 1 is 0.
qint64 secondsDown(double seconds)
{
    const double t = std::floor(sane(seconds));
    return t < 1 ? 0 : qint64(t);
}

QString counted(qint64 n, const char* one, const char* many)
{
    // The plural text carries its own leading space; the singular text is complete, number
    // included. Zero takes the plural.
    return n == 1 ? QString::fromLatin1(one) : QString::number(n) + QLatin1String(many);
}

} // namespace

QString hhmm(const QDateTime& date, const QTimeZone& zone)
{
    if (!date.isValid())
        return {};
    const QTime t = inZone(date, zone).time();
    return QString::asprintf("%02d:%02d", t.hour(), t.minute());
}

QString weekdayDayMonth(const QDateTime& date, const QTimeZone& zone)
{
    if (!date.isValid())
        return {};
    const QDate d = inZone(date, zone).date();
    return weekday(d) + u' ' + QString::number(d.day()) + u' ' + month(d);
}

QString dayMonthShort(const QDateTime& date, const QTimeZone& zone)
{
    if (!date.isValid())
        return {};
    const QDate d = inZone(date, zone).date();
    return QString::number(d.day()) + u' ' + monthAbbr(d);
}

QString weekdayDayMonthShort(const QDateTime& date, const QTimeZone& zone)
{
    if (!date.isValid())
        return {};
    const QDate d = inZone(date, zone).date();
    return weekday(d) + u' ' + QString::number(d.day()) + u' ' + monthAbbr(d);
}

QString weekdayShortDayMonth(const QDateTime& date, const QTimeZone& zone)
{
    if (!date.isValid())
        return {};
    const QDate d = inZone(date, zone).date();
    return weekdayAbbr(d) + u' ' + QString::number(d.day()) + u' ' + monthAbbr(d);
}

QString weekdayShort(const QDateTime& date, const QTimeZone& zone)
{
    if (!date.isValid())
        return {};
    return weekdayAbbr(inZone(date, zone).date());
}

QString fullDate(const QDateTime& date, const QTimeZone& zone)
{
    if (!date.isValid())
        return {};
    const QDate d = inZone(date, zone).date();
    // The year is padded to four digits and comes from the same zone as the day, which matters
    // around New Year.
    return weekdayDayMonth(date, zone) + u' ' + QString::asprintf("%04d", d.year());
}

QString clockOn(const QDateTime& date, const QDateTime& now, const QTimeZone& zone)
{
    if (!date.isValid())
        return {};
    const QDate day = inZone(date, zone).date();
    // Without a valid now the date counts as today, so the time stands alone.
    const QDate today = now.isValid() ? inZone(now, zone).date() : day;
    if (day == today)
        return hhmm(date, zone);
    // Calendar days are compared, not 24-hour spans: at 23:50, a moment twenty minutes ahead reads
    // "00:10 tomorrow". Past days, yesterday included, take the dated form below.
    if (day == today.addDays(1))
        return hhmm(date, zone) + QStringLiteral(" tomorrow");
    return hhmm(date, zone) + QStringLiteral(" on ") + weekdayShortDayMonth(date, zone);
}

QString since(const QDateTime& date, const QDateTime& now, const QTimeZone& zone)
{
    if (!date.isValid())
        return {};
    // An invalid now gives the long form here, the opposite of clockOn().
    if (now.isValid() && inZone(date, zone).date() == inZone(now, zone).date())
        return hhmm(date, zone);
    return weekdayShortDayMonth(date, zone) + QStringLiteral(", ") + hhmm(date, zone);
}

QString duration(double seconds)
{
    const qint64 m = minutesUp(seconds);
    if (m >= 60) {
        // 3600 seconds give "1 h"; 3601 round up to 61 minutes and give "1 h 1 min".
        if (m % 60 == 0)
            return QString::number(m / 60) + QStringLiteral(" h");
        return QString::number(m / 60) + QStringLiteral(" h ") + QString::number(m % 60) + QStringLiteral(" min");
    }
    return QString::number(m) + QStringLiteral(" min");
}

QString durationWords(double seconds)
{
    const qint64 m = minutesUp(seconds);
    const qint64 h = m / 60;
    const qint64 r = m % 60;
    const QString minutes = counted(r, "1 minute", " minutes");
    // Under an hour the minutes stand alone even when zero, so 0 seconds read "0 minutes".
    if (h == 0)
        return minutes;
    const QString hours = counted(h, "1 hour", " hours");
    return r == 0 ? hours : hours + u' ' + minutes;
}

QString words(double seconds)
{
    const qint64 t = secondsDown(seconds);
    // Minutes are never folded into hours: 3600 seconds read "60 minutes".
    const QString minutes = (t >= 60 && t < 120) ? QStringLiteral("1 minute")
                                                 : QString::number(t / 60) + QStringLiteral(" minutes");
    // Zero also ends here and reads "0 minutes", not "0 seconds".
    if (t % 60 == 0)
        return minutes;
    const QString secs = counted(t % 60, "1 second", " seconds");
    // 61 gives "1 minute 1 second"; 30 gives just "30 seconds", without a zero minute part.
    return t >= 60 ? minutes + u' ' + secs : secs;
}

QString ms(double seconds)
{
    const qint64 t = secondsDown(seconds);
    // The minutes may pass 59, as there is no hour field: 3661 seconds read "61:01". Two digits
    // are a minimum width, not a limit.
    return QString::asprintf("%02lld:%02lld", static_cast<long long>(t / 60), static_cast<long long>(t % 60));
}

QString msShort(double seconds)
{
    const qint64 t = secondsDown(seconds);
    return QString::asprintf("%lld:%02lld", static_cast<long long>(t / 60), static_cast<long long>(t % 60));
}

} // namespace nv::NVFormat
