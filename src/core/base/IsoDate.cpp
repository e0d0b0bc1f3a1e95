/*
 * Converts between dates and ten-character keys by character arithmetic. Reading checks the shape,
 * then the digits, and leaves it to QDate to refuse days that do not exist.
 */
#include "core/base/IsoDate.h"

namespace nv::IsoDate {

namespace {

// Does no bounds check: the caller makes sure the range lies inside the text. Digits never add up
// to a negative, so -1 can only mean a foreign character.
int digits(QStringView text, qsizetype from, qsizetype count)
{
    int value = 0;
    for (qsizetype i = from; i < from + count; ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return -1;
        value = value * 10 + int(c - u'0');
    }
    return value;
}

} // namespace

QString text(const QDate& date)
{
    if (!date.isValid())
        return {};
    int year = 0, month = 0, day = 0;
    date.getDate(&year, &month, &day);
    if (year < 0 || year > 9999)
        return date.toString(QStringLiteral("yyyy-MM-dd"));
    // Each place is cut out by division, so short years keep their zeros: 987 gives 0, 9, 8, 7.
    const char16_t out[10] = {char16_t(u'0' + year / 1000), char16_t(u'0' + year / 100 % 10),
                              char16_t(u'0' + year / 10 % 10), char16_t(u'0' + year % 10), u'-',
                              char16_t(u'0' + month / 10), char16_t(u'0' + month % 10), u'-',
                              char16_t(u'0' + day / 10), char16_t(u'0' + day % 10)};
    return QString(reinterpret_cast<const QChar*>(out), 10);
}

QDate parse(QStringView key)
{
    if (key.size() != 10 || key[4] != u'-' || key[7] != u'-')
        return {};
    const int year = digits(key, 0, 4);
    const int month = digits(key, 5, 2);
    const int day = digits(key, 8, 2);
    if (year < 0 || month < 0 || day < 0)
        return {};
    return QDate(year, month, day); // invalid when the day does not exist
}

} // namespace nv::IsoDate
