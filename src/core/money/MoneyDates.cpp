/*
 * Writes dates by asking ICU for the locale's own pattern and formatting with it. The public
 * functions differ only in the skeleton and the fallback pattern they give to written(), which
 * uses one locale for both steps so that pattern and month names agree.
 */
#include "core/money/MoneyDates.h"

#include "core/l10n/NVFormat.h"

#include <unicode/udatpg.h>

#include <memory>

namespace nv::MoneyDates {

namespace {

QByteArray localeOf(const QString& language)
{
    if (language == u"hi")
        return "hi_IN@numbers=latn";
    if (language == u"en")
        return "en_GB";
    return language.toLatin1();
}

// The locale's own pattern for a skeleton of pattern letters.
QString bestPattern(const QByteArray& locale, const QString& skeleton)
{
    UErrorCode status = U_ZERO_ERROR;
    // The deleter closes the generator on every return path and is not run for a null pointer, so
    // a failed open needs no cleanup.
    std::unique_ptr<UDateTimePatternGenerator, decltype(&udatpg_close)> generator(udatpg_open(locale.constData(), &status),
                                                                                  &udatpg_close);
    if (U_FAILURE(status) || !generator)
        return {};
    UChar buffer[64];
    const int32_t length = udatpg_getBestPattern(generator.get(), reinterpret_cast<const UChar*>(skeleton.utf16()),
                                                 int32_t(skeleton.size()), buffer, 64, &status);
    // An empty result tells written() to use its fallback pattern. A pattern that does not fit the
    // buffer ends here.
    if (U_FAILURE(status) || length > 64)
        return {};
    // The length is passed explicitly because a pattern filling all 64 units has no terminating
    // zero.
    return QString(reinterpret_cast<const QChar*>(buffer), length);
}

QString written(const QDateTime& date, const QString& language, const QTimeZone& zone, const QString& skeleton,
               const QString& fallback)
{
    const QByteArray locale = localeOf(language);
    const QString letters = bestPattern(locale, skeleton);
    return NVFormat::pattern(date, letters.isEmpty() ? fallback : letters, zone, locale.constData());
}

} // namespace

QString dayMonth(const QDateTime& date, const QString& language, const QTimeZone& zone)
{
    return written(date, language, zone, QStringLiteral("dMMMM"), QStringLiteral("d MMMM"));
}

QString dayShortMonth(const QDateTime& date, const QString& language, const QTimeZone& zone)
{
    return written(date, language, zone, QStringLiteral("dMMM"), QStringLiteral("d MMM"));
}

QString monthName(const QDateTime& date, const QString& language, const QTimeZone& zone)
{
    // LLLL is the standalone form of the month; some languages inflect the MMMM form used next to
    // a day number.
    return written(date, language, zone, QStringLiteral("LLLL"), QStringLiteral("LLLL"));
}

} // namespace nv::MoneyDates
