/*
 * Turns the setup's answers into the key a table is asked for, and checks which layers may be
 * combined for it. The order of fields in layerIDs() is also the ranking that layersOK() tests
 * against, so the two stay in step without a second list. Absent answers leave no trace in either
 * params() or layerIDs().
 */
#include "core/setup/NVSetupAudience.h"

namespace nv {

namespace {
bool belongs(const std::optional<QString>& country, const QString& region)
{
    // "US-CA" belongs to "US"; with no country nothing belongs. The hyphen makes the match end at
    // a whole country code.
    return country && region.startsWith(*country + u'-');
}
} // namespace

NVSetupAudience NVSetupAudience::of(const std::optional<NVSetupGender>& gender, const std::optional<NVSetupAge>& age,
                                    const NVSetupPlace& place)
{
    NVSetupAudience a;
    if (gender && *gender != NVSetupGender::notSaid)
        a.gender = NVSetupGenders::rawValue(*gender);
    if (age)
        a.age = NVSetupAges::group(*age);
    if (place.country.kind == NVSetupPlace::Country::Kind::code)
        a.country = place.country.code;
    // Compares with a.country, so the country has to be filled in before this.
    if (place.region.kind == NVSetupPlace::Region::Kind::code && belongs(a.country, place.region.code))
        a.region = place.region.code;
    return a;
}

QList<QPair<QString, QString>> NVSetupAudience::params() const
{
    QList<QPair<QString, QString>> out;
    const auto add = [&out](const char* name, const std::optional<QString>& value) {
        if (value)
            out.append({QString::fromLatin1(name), *value});
    };
    add("country", country);
    add("region", region);
    add("age", age);
    add("gender", gender);
    return out;
}

QStringList NVSetupAudience::layerIDs() const
{
    QStringList ids{QStringLiteral("global")};
    if (country)
        ids << QStringLiteral("country:") + *country;
    if (region && belongs(country, *region))
        ids << QStringLiteral("region:") + *region;
    if (age)
        ids << QStringLiteral("age:") + *age;
    if (gender)
        ids << QStringLiteral("gender:") + *gender;
    return ids;
}

bool NVSetupAudience::layersOK(const QStringList& layers) const
{
    const QStringList ids = layerIDs();
    if (layers.isEmpty() || layers.size() > ids.size())
        return false;
    qsizetype previous = -1;
    // Positions must strictly rise, which rejects repeats and swaps: with global, country, age,
    // the positions 0 and 2 pass, 2 and 0 fail.
    for (const QString& layer : layers) {
        const qsizetype at = ids.indexOf(layer);
        if (at < 0 || at <= previous)
            return false;
        previous = at;
    }
    return true;
}

size_t qHash(const NVSetupAudience& a, size_t seed)
{
    // The leading plus keeps a present "-" apart from an absent value.
    const auto part = [](const std::optional<QString>& v) { return v ? u'+' + *v : QStringLiteral("-"); };
    return qHash(part(a.country) + u'|' + part(a.region) + u'|' + part(a.age) + u'|' + part(a.gender), seed);
}

} // namespace nv
