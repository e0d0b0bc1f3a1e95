/*
 * Turns region codes into display names and sorts names with ICU. Both calls read their locale
 * through the same helper, which falls back to the root locale when ICU cannot parse the tag. Qt
 * and ICU both hold UTF-16, so text passes between them without re-encoding.
 */
#include "core/setup/RegionNames.h"

#include <QLocale>

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <memory>
#include <numeric>

namespace nv::RegionNames {

namespace {

icu::UnicodeString toIcu(const QString& s)
{
    return icu::UnicodeString(reinterpret_cast<const char16_t*>(s.utf16()), int32_t(s.size()));
}

icu::Locale icuLocale(const QString& tag)
{
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale locale = icu::Locale::forLanguageTag(tag.toStdString(), status);
    return U_SUCCESS(status) ? locale : icu::Locale::getRoot();
}

} // namespace

QString name(const QString& code, const QString& locale)
{
    if (code.isEmpty())
        return code;
    const icu::Locale region("", code.toLatin1().constData());
    icu::UnicodeString text;
    region.getDisplayCountry(icuLocale(locale), text);
    // This constructor copies the characters, so the result outlives the ICU string.
    const QString out(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
    return out.isEmpty() ? code : out;
}

QList<qsizetype> order(const QStringList& names, const QString& locale, bool numeric)
{
    // Positions are sorted instead of the names, so the names b, a give 1, 0.
    QList<qsizetype> positions(names.size());
    std::iota(positions.begin(), positions.end(), 0);
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(icuLocale(locale), status));
    // Without a collator the order is still case-insensitive, but numeric has no effect.
    if (U_FAILURE(status) || !collator) {
        std::stable_sort(positions.begin(), positions.end(), [&](qsizetype a, qsizetype b) {
            return names[a].compare(names[b], Qt::CaseInsensitive) < 0;
        });
        return positions;
    }
    // Secondary strength ignores case yet still tells accents apart.
    collator->setStrength(icu::Collator::SECONDARY);
    // With this on, "Item 2" comes before "Item 10".
    if (numeric)
        collator->setAttribute(UCOL_NUMERIC_COLLATION, UCOL_ON, status);
    QList<icu::UnicodeString> keys;
    keys.reserve(names.size());
    for (const QString& n : names)
        keys.append(toIcu(n));
    std::stable_sort(positions.begin(), positions.end(), [&](qsizetype a, qsizetype b) {
        UErrorCode s = U_ZERO_ERROR;
        return collator->compare(keys[a], keys[b], s) == UCOL_LESS;
    });
    return positions;
}

QString systemLocale()
{
    return QLocale::system().bcp47Name();
}

} // namespace nv::RegionNames
