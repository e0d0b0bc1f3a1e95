/*
 * Filters ICU's list of ISO country codes through isCountry() and sorts what is left by English
 * name. The same test serves single codes, so the list and the check cannot disagree.
 */
#include "core/setup/NVSetupCountries.h"

#include "core/setup/RegionNames.h"

#include <unicode/locid.h>

namespace nv::NVSetupCountries {

const QSet<QString>& withRegions()
{
    static const QSet<QString> set = {QStringLiteral("IN"), QStringLiteral("US"), QStringLiteral("GB"),
                                      QStringLiteral("CA"), QStringLiteral("AU")};
    return set;
}

QString englishName(const QString& code)
{
    return RegionNames::name(code, QStringLiteral("en"));
}

bool isCountry(const QString& code)
{
    static const QSet<QString> notCountries = {
        QStringLiteral("EU"), QStringLiteral("EZ"), QStringLiteral("UN"), QStringLiteral("UK"),
        QStringLiteral("ZZ"), QStringLiteral("QO"), QStringLiteral("AA"), QStringLiteral("OO"),
    };
    if (code.size() != 2)
        return false;
    for (const QChar c : code) {
        // Lower case fails here, so "us" is no country.
        if (c < u'A' || c > u'Z')
            return false;
    }
    if (notCountries.contains(code))
        return false;
    // Codes starting with X are for private use; XK, in wide use for Kosovo, is let through.
    if (code.at(0) == u'X' && code != u"XK")
        return false;
    // QM to QZ are private-use codes, while QA for Qatar passes.
    if (code.at(0) == u'Q' && code.at(1) >= u'M')
        return false;
    // englishName() returns the code itself when it finds no name.
    const QString name = englishName(code);
    return name != code && name != u"Unknown Region";
}

const QList<Country>& all()
{
    static const QList<Country> list = [] {
        QList<Country> found;
        QStringList names;
        for (const char* const* c = icu::Locale::getISOCountries(); c && *c; ++c) {
            const QString code = QString::fromLatin1(*c);
            if (isCountry(code)) {
                found.append({code, englishName(code)});
                names.append(found.last().name);
            }
        }
        QList<Country> sorted;
        // The order comes back as positions in names, so names and found must be filled in step.
        for (const qsizetype i : RegionNames::order(names, RegionNames::systemLocale(), true))
            sorted.append(found[i]);
        return sorted;
    }();
    return list;
}

} // namespace nv::NVSetupCountries
