/*
 * Reads a guessed location leniently: a bad country or region is left unset, and only a refused or
 * empty reply yields nothing.
 */
#include "core/setup/NVSetupLocation.h"

#include "core/setup/NVSetupCountries.h"

namespace nv {

std::optional<NVSetupLocation> NVSetupLocation::fromJson(const QJsonObject& json)
{
    const QJsonValue ok = json.value(QStringLiteral("ok"));
    // Accepts both the JSON true and the number 1.
    if (json.isEmpty() || !((ok.isBool() && ok.toBool()) || (ok.isDouble() && ok.toDouble() == 1)))
        return std::nullopt;
    NVSetupLocation out;
    const QJsonValue country = json.value(QStringLiteral("country"));
    if (country.isString()) {
        const QString code = country.toString().trimmed().toUpper();
        if (NVSetupCountries::isCountry(code))
            out.country = code;
    }
    const QJsonValue region = json.value(QStringLiteral("region"));
    // The region is checked against the country just kept, so the country must be read first. With
    // "IN", "in-ka" is kept as "IN-KA" and "US-CA" is dropped.
    if (out.country && region.isString()) {
        const QString code = region.toString().toUpper();
        if (code.startsWith(*out.country + u'-'))
            out.region = code;
    }
    return out;
}

} // namespace nv
