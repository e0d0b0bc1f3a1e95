/*
 * Reads the about-me facts from an engine reply, holding them to the same year, city and phone
 * rules as the typed form. Two flags decide whether there is a record at all; after that a bad
 * member only leaves its own field empty and the rest still counts.
 */
#include "core/account/NVAccountAboutMe.h"

#include "core/account/NVAboutMe.h"
#include "core/base/JSONRead.h"

#include <cmath>

namespace nv {

std::optional<NVAccountAboutMe> NVAccountAboutMe::json(const QJsonObject& reply, const QDateTime& now)
{
    if (JSONRead::bool_(reply.value(QStringLiteral("ok"))) != true)
        return std::nullopt;
    const QJsonValue known = reply.value(QStringLiteral("known"));
    if (!known.isBool() || !known.toBool())
        return std::nullopt;
    NVAccountAboutMe out;
    const QJsonValue profile = reply.value(QStringLiteral("has_profile"));
    out.hasProfile = profile.isBool() && profile.toBool();
    // A whole JSON number only: no text, no fraction, nothing outside the adult years.
    const QJsonValue year = reply.value(QStringLiteral("birth_year"));
    if (year.isDouble()) {
        const double y = year.toDouble();
        // The size test must come before the cast, since converting a double outside the range of
        // qint64 is undefined. 1990.0 passes, 1990.5 fails the floor test.
        if (std::isfinite(y) && y == std::floor(y) && std::abs(y) < 1e6 && NVAboutMe::adult(qint64(y), now))
            out.birthYear = qint64(y);
    }
    const QJsonValue city = reply.value(QStringLiteral("city"));
    if (city.isString())
        out.city = NVAboutMe::cleanCity(city.toString());
    const QJsonValue phone = reply.value(QStringLiteral("contact_phone"));
    // The number is matched exactly as received, so one with spaces or without its plus is left
    // out.
    if (phone.isString() && NVAboutMe::isE164(phone.toString()))
        out.phone = phone.toString();
    const QJsonValue other = reply.value(QStringLiteral("other_apps"));
    if (other.isBool())
        out.otherApps = other.toBool();
    return out;
}

} // namespace nv
