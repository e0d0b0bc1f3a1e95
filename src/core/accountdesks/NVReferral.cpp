/*
 * Turns the engine's invitation record into a value, or into nothing as soon as the code or the
 * link fails a check.
 */
#include "core/accountdesks/NVReferral.h"

#include "core/engine/EFValue.h"

#include "core/base/TextCut.h"

namespace nv {

namespace {

constexpr int kMaxCodeCharacters = 32;

} // namespace

std::optional<NVReferral> NVReferral::fromJson(const std::optional<QJsonObject>& json)
{
    if (!json)
        return std::nullopt;
    const QJsonValue code = json->value(QStringLiteral("code"));
    if (!code.isString())
        return std::nullopt;
    // Counts what a reader sees as characters, so a letter with a combining accent is one. An
    // empty code is refused.
    const qsizetype length = graphemeCount(code.toString());
    if (length < 1 || length > kMaxCodeCharacters)
        return std::nullopt;

    const QJsonValue link = json->value(QStringLiteral("link"));
    if (!link.isString())
        return std::nullopt;
    // Strict parsing refuses a malformed link instead of repairing it. The host check also stops a
    // link such as "https:" with nothing behind it.
    const QUrl url(link.toString(), QUrl::StrictMode);
    if (!url.isValid() || url.scheme().toLower() != u"https" || url.host().isEmpty())
        return std::nullopt;

    NVReferral referral;
    referral.code = code.toString();
    referral.link = url;
    // Only a real JSON number counts; a count below one is none.
    const QJsonValue invited = json->value(QStringLiteral("invited"));
    if (invited.isDouble()) {
        if (const auto whole = EFValue::whole(invited.toDouble()); whole && *whole >= 1)
            referral.invited = *whole;
    }
    return referral;
}

} // namespace nv
