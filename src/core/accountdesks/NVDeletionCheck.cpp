/*
 * Reads the engine's pre-deletion record, leaving the balance empty when it is not a usable
 * number.
 */
#include "core/accountdesks/NVDeletionCheck.h"

#include "core/engine/EFValue.h"

namespace nv {

std::optional<NVDeletionCheck> NVDeletionCheck::fromJson(const std::optional<QJsonObject>& json)
{
    if (!json)
        return std::nullopt;
    NVDeletionCheck check;
    const QJsonValue seconds = json->value(QStringLiteral("wallet_seconds"));
    // A boolean counts as 1 or 0 seconds; a string or null leaves the balance unknown.
    if (seconds.isBool())
        check.walletSeconds = seconds.toBool() ? 1 : 0;
    else if (seconds.isDouble())
        check.walletSeconds = EFValue::whole(seconds.toDouble()); // too big or not finite: absent
    return check;
}

} // namespace nv
