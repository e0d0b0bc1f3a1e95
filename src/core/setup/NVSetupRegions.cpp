/*
 * Reads the regions of one country from an untrusted-size reply. It first settles that the reply
 * is about the country asked for, then filters the entries, and sorts them by name last.
 */
#include "core/setup/NVSetupRegions.h"

#include "core/base/TextCut.h"
#include "core/setup/NVSetupCountries.h"
#include "core/setup/RegionNames.h"

#include <QJsonArray>
#include <QSet>

namespace nv {

namespace {
// A refusal is the JSON false or the number 0; a missing "ok" is accepted.
bool refused(const QJsonValue& ok)
{
    return (ok.isBool() && !ok.toBool()) || (ok.isDouble() && ok.toDouble() == 0);
}
} // namespace

std::optional<NVSetupRegions> NVSetupRegions::fromJson(const QJsonObject& json, const QString& asked)
{
    if (json.isEmpty() || refused(json.value(QStringLiteral("ok"))))
        return std::nullopt;
    const QJsonValue list = json.value(QStringLiteral("regions"));
    if (!list.isArray())
        return std::nullopt;
    // A reply that names no valid country is taken to be about the one asked for.
    QString country = asked;
    const QJsonValue named = json.value(QStringLiteral("country"));
    if (named.isString()) {
        const QString code = named.toString().trimmed().toUpper();
        if (NVSetupCountries::isCountry(code))
            country = code;
    }
    // The comparison is exact, so the caller must ask with an upper-case code: "in" would not
    // match a reply naming "IN".
    if (country != asked)
        return std::nullopt;

    QList<NVSetupRegion> found;
    // Runs parallel to the found list: the same index means the same region, which the sorting
    // below depends on.
    QStringList names;
    QSet<QString> seen;
    const QJsonArray entries = list.toArray();
    // The limit counts entries looked at, not entries kept, so rejected ones use it up too.
    for (qsizetype i = 0; i < entries.size() && i < kMaxEntries; ++i) {
        const QJsonObject entry = entries.at(i).toObject();
        const QJsonValue codeValue = entry.value(QStringLiteral("code"));
        const QJsonValue nameValue = entry.value(QStringLiteral("name"));
        if (!entries.at(i).isObject() || !codeValue.isString() || !nameValue.isString())
            continue;
        const QString code = codeValue.toString().toUpper();
        const QString name = nameValue.toString().trimmed();
        // The name's limit counts whole characters, not UTF-16 units.
        if (!code.startsWith(country + u'-') || code.size() > kMaxCode || name.isEmpty()
            || graphemeCount(name) > kMaxName || seen.contains(code))
            continue;
        // Marked only once an entry has passed, so a faulty entry does not shut out a later good
        // one with the same code.
        seen.insert(code);
        found.append({code, name});
        names.append(name);
    }
    NVSetupRegions out{country, {}};
    // The order comes back as indexes into the names, which are used here to pick the matching
    // regions.
    for (const qsizetype i : RegionNames::order(names, RegionNames::systemLocale(), true))
        out.regions.append(found[i]);
    return out;
}

} // namespace nv
