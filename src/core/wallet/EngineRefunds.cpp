/*
 * Each refund request is a send through walletAction followed by a separate reading of the reply,
 * so the reading can be used on a reply from elsewhere. A refused reply becomes its AccountError
 * before the JSON is looked at.
 */
#include "core/wallet/EngineRefunds.h"

#include "core/money/NVCheckout.h"
#include "core/wallet/EngineWallet.h"

namespace nv::Engine {

AccountResult<NVRefundOptions> refundOptionsFrom(const ControlReply& reply)
{
    if (!reply.ok())
        return err(reply.failure(false));
    if (std::optional<NVRefundOptions> options = NVRefundOptions::fromJson(reply.json))
        return *options;
    // Reached when the reply was accepted but its options do not parse.
    return err(AccountError::make(QStringLiteral("unexpected")));
}

AccountResult<NVTopupRefundAnswer> refundTopupFrom(const ControlReply& reply)
{
    if (!reply.ok())
        return err(reply.failure(false));
    return NVTopupRefundAnswer::fromJson(reply.json);
}

AccountResult<NVRefundOptions> refundOptions()
{
    return refundOptionsFrom(walletAction(QStringLiteral("refund-options"), {}));
}

AccountResult<NVTopupRefundAnswer> refundTopup(const QString& purchase)
{
    const std::optional<QString> id = NVCheckout::validID(purchase);
    if (!id)
        return err(AccountError::make(QStringLiteral("bad_purchase")));
    // Sends the id that validID returned, not the caller's text.
    return refundTopupFrom(walletAction(QStringLiteral("refund-topup"), {{QStringLiteral("purchase"), *id}}));
}

} // namespace nv::Engine
