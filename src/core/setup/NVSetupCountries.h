// The real countries: which two-letter region codes name one, and the list of
// them with their English names. Country names are always English here,
// whatever the interface language.
#pragma once

#include <QList>
#include <QSet>
#include <QString>

namespace nv::NVSetupCountries {

struct Country {
    QString code;
    QString name;
    bool operator==(const Country&) const = default;
};

// Countries known to have regions to choose before anything is loaded.
const QSet<QString>& withRegions();

// The code as passed (callers trim and upper-case it): two letters A to Z,
// not a pseudo-region, private-use or listed non-country code, with an
// English name of its own.
bool isCountry(const QString& code);

// Every real country with its English name, sorted by name. Built once.
const QList<Country>& all();

// The English name of a region code, or the code when there is none.
QString englishName(const QString& code);

} // namespace nv::NVSetupCountries
