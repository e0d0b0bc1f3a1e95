/*
 * Picks the short weekday name of a moment: Qt's Hindi locale for the exact code "hi", NVFormat
 * for other codes.
 */
#include "core/display/NVDoorWords.h"

#include "core/l10n/NVFormat.h"
#include "core/l10n/NVLanguage.h"

#include <QLocale>

namespace nv::NVDoorWords {

QString weekday(const QDateTime& date, const QString& language, const QTimeZone& zone)
{
    if (language != u"hi")
        return NVFormat::weekdayShort(date, zone);
    static const QLocale hindi(QLocale::Hindi, QLocale::India);
    // The zone comes first: 20:00 UTC on Monday is already Tuesday in India.
    return hindi.dayName(date.toTimeZone(zone).date().dayOfWeek(), QLocale::ShortFormat);
}

QString weekday(const QDateTime& date)
{
    return weekday(date, NVLanguage::current());
}

} // namespace nv::NVDoorWords
