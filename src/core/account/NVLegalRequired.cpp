#include "core/account/NVLegalRequired.h"

#include "core/account/LegalInfo.h"
#include "core/account/NVLegalLinks.h"
#include "core/base/JSONRead.h"
#include "core/base/TextCut.h"

namespace nv {

namespace {

std::optional<QString> text(const QJsonObject& json, const char* key, qsizetype limit)
{
    const QJsonValue v = json.value(QLatin1String(key));
    if (!v.isString() || v.toString().isEmpty())
        return std::nullopt;
    return graphemePrefix(v.toString(), limit);
}

} // namespace

std::optional<NVLegalRequired> NVLegalRequired::fromJson(const std::optional<QJsonObject>& json)
{
    if (!json)
        return std::nullopt;
    NVLegalRequired r;
    r.terms = text(*json, "terms", 64);
    r.privacy = text(*json, "privacy", 64);
    if (!r.terms && !r.privacy)
        return std::nullopt;
    if (const auto at = JSONRead::double_(json->value(QStringLiteral("effective_at"))); at && *at > 0)
        r.effectiveAt = JSONRead::date(QJsonValue(*at));
    r.summary = text(*json, "summary", 300);
    r.termsURL = NVLegalLinks::https(json->value(QStringLiteral("terms_url"))).value_or(LegalInfo::builtInPage());
    r.privacyURL = NVLegalLinks::https(json->value(QStringLiteral("privacy_url"))).value_or(LegalInfo::builtInPage());
    return r;
}

} // namespace nv
