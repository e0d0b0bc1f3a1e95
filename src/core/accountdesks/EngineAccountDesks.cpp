/*
 * Wraps two account actions as typed results: a refused reply becomes an error, an accepted one is
 * parsed.
 */
#include "core/accountdesks/EngineAccountDesks.h"

#include "core/base/JSONRead.h"

namespace nv::Engine {

AccountResult<std::optional<NVReferral>> referrals()
{
    const ControlReply reply = accountAction(QStringLiteral("referrals"), {});
    if (!reply.ok())
        return err(reply.failure(false));
    // bool_() gives an optional, so only an explicit false matches. A missing or unreadable
    // "enabled" goes on to parsing, and an incomplete record then becomes an error rather than
    // "switched off".
    if (JSONRead::bool_(reply.json.value(QStringLiteral("enabled"))) == false)
        return std::optional<NVReferral>();
    if (auto referral = NVReferral::fromJson(reply.json))
        return std::optional<NVReferral>(*referral);
    return err(AccountError::make(QStringLiteral("unexpected"),
                                  QStringLiteral("The answer about your invite code was incomplete.")));
}

AccountResult<NVDeletionCheck> deletionCheck()
{
    const ControlReply reply = accountAction(QStringLiteral("delete-check"), {});
    if (!reply.ok())
        return err(reply.failure(false));
    return *NVDeletionCheck::fromJson(reply.json);
}

} // namespace nv::Engine
