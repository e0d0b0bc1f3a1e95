#include "core/l10n/NVFormat.h"

#include <QTimeZone>

#include <unicode/udat.h>
#include <unicode/ustring.h>

#include <memory>

namespace nv::NVFormat {

QString pattern(const QDateTime& date, const QString& letters)
{
    // The zone is Qt's idea of the system zone, so both agree.
    return pattern(date, letters, QTimeZone::systemTimeZone(), "en_GB");
}

QString pattern(const QDateTime& date, const QString& letters, const QTimeZone& timeZone, const char* locale)
{
    // ICU takes the pattern letters as Unicode defines them, which Qt's own
    // format strings do not.
    const QString zone = QString::fromLatin1(timeZone.isValid() ? timeZone.id() : QTimeZone::systemTimeZoneId());
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<UDateFormat, decltype(&udat_close)> formatter(
        udat_open(UDAT_PATTERN, UDAT_PATTERN, locale, reinterpret_cast<const UChar*>(zone.utf16()),
                  int32_t(zone.size()), reinterpret_cast<const UChar*>(letters.utf16()), int32_t(letters.size()),
                  &status),
        &udat_close);
    if (U_FAILURE(status) || !formatter)
        return {};
    UChar buffer[256];
    status = U_ZERO_ERROR;
    const int32_t length = udat_format(formatter.get(), UDate(date.toMSecsSinceEpoch()), buffer, 256, nullptr, &status);
    if (U_FAILURE(status) || length > 256)
        return {};
    return QString(reinterpret_cast<const QChar*>(buffer), length);
}

} // namespace nv::NVFormat
