/*
 * Reads the engine's reply about saved answers, and works out from two separate fields whether the
 * age group was corrected.
 */
#include "core/setup/NVSetupProfileReply.h"

#include "core/setup/NVSetupAge.h"

#include <QJsonArray>

namespace nv {

std::optional<NVSetupProfileReply> NVSetupProfileReply::fromJson(const QJsonObject& json)
{
    const QJsonValue ok = json.value(QStringLiteral("ok"));
    const QJsonValue saved = json.value(QStringLiteral("saved"));
    // Both fields must be JSON booleans, so a numeric 1 for "ok" is rejected. A false "saved" is
    // still a valid reply.
    if (!ok.isBool() || !ok.toBool() || !saved.isBool())
        return std::nullopt;
    NVSetupProfileReply r;
    r.saved = saved.toBool();
    r.sent = json.value(QStringLiteral("sent")).toBool(false);
    if (json.value(QStringLiteral("reason")).isString())
        r.reason = json.value(QStringLiteral("reason")).toString();
    if (json.value(QStringLiteral("message")).isString())
        r.message = json.value(QStringLiteral("message")).toString();

    const QJsonValue corrected = json.value(QStringLiteral("corrected"));
    bool namesAge = false;
    // One entry that is not a text makes the whole list of corrections count for nothing.
    bool allTexts = corrected.isArray();
    for (const QJsonValue& e : corrected.toArray()) {
        allTexts = allTexts && e.isString();
        namesAge = namesAge || e == QStringLiteral("age_group");
    }
    const QJsonObject profile = json.value(QStringLiteral("setup_profile")).toObject();
    // A correction needs both the name in the list and the key in the profile; otherwise the field
    // stays absent, meaning nothing was corrected.
    if (allTexts && namesAge && profile.contains(QStringLiteral("age_group"))) {
        const QJsonValue age = profile.value(QStringLiteral("age_group"));
        const auto band = age.isString() ? NVSetupAges::fromRawValue(age.toString()) : std::nullopt;
        // A null, a value that is not a text and an unknown band all count as a cleared age group.
        r.correctedAge = band ? NVSetupAges::group(*band).value_or(QStringLiteral("")) : QStringLiteral("");
    }
    return r;
}

} // namespace nv
