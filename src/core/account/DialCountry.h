// Regions with their international dialling codes, the region a picker starts
// with, and numbers as typed turned into E.164 ("+" and 8 to 15 digits).
#pragma once

#include <QHashFunctions>
#include <QList>
#include <QString>

#include <optional>

namespace nv {

struct DialCountry {
    QString region; // ISO 3166-1 alpha-2, capitals
    QString code;   // dialling code, digits without "+"

    // Every row, sorted by the region's name in the locale current at first
    // use. Built once.
    static const QList<DialCountry>& all();
    // The same rows sorted for a given locale (BCP 47), not kept.
    static QList<DialCountry> sorted(const QString& locale);

    // The current locale's region when the table has it, else "IN".
    static QString macRegion();
    static QString macRegion(const QString& localeRegion);

    // "+" and 8 to 15 digits, or none when the input cannot be a number.
    // `region` (exact, capitals) serves national numbers only.
    static std::optional<QString> e164(const QString& raw, const QString& region);

    bool operator==(const DialCountry&) const = default;
};

inline size_t qHash(const DialCountry& c, size_t seed = 0)
{
    return qHashMulti(seed, c.region, c.code);
}

} // namespace nv
