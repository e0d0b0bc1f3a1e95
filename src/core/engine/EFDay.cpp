/*
 * Words dates through NVFormat, with a day count taken from local calendar dates instead of
 * elapsed hours.
 */
#include "core/engine/EFDay.h"

#include "core/l10n/NVFormat.h"

namespace nv::EFDay {

QString format(const QDateTime& date, const QString& pattern)
{
    return NVFormat::pattern(date, pattern);
}

QString dayOnly(const QDateTime& date, const QDateTime& now)
{
    // From 23:50 to 00:10 the next day is 1, so "tomorrow"; an earlier date gives a negative count
    // and reads "today".
    const qint64 days = now.toLocalTime().date().daysTo(date.toLocalTime().date());
    QString word;
    if (days < 1)
        word = QStringLiteral("today");
    else if (days == 1)
        word = QStringLiteral("tomorrow");
    else
        word = QStringLiteral("in ") + QString::number(days) + QStringLiteral(" days");
    return NVFormat::weekdayDayMonth(date) + QStringLiteral(" (") + word + u')';
}

} // namespace nv::EFDay
