// The person's own brake on paying from this machine. Before every payment
// ("spend", "exact", "topup") it reads the guard with a one-time challenge;
// when the server wants each payment confirmed, it checks that the key on
// record is this machine's, has the person confirm, signs the request and adds
// "auth", "auth_ch" and "auth_sig". When it cannot, it gives a refusal reply
// that the caller returns instead of sending. Every call blocks.
#pragma once

#include "core/engine/ControlReply.h"
#include "core/base/Result.h"
#include "core/engine/Engine.h"
#include "core/wallet/MoneyError.h"
#include "core/wallet/WalletGuardInfo.h"

#include <QByteArray>
#include <QSet>
#include <QString>

#include <optional>

namespace nv::platform {
class PaymentSigner;
}

namespace nv::BuyingGuard {

const QSet<QString>& paymentOps();
// Parameters the signature does not cover.
const QSet<QString>& unsignedParams();

// The payment signer in use (the platform's shared one).
platform::PaymentSigner& signer();

// Changes either switch (absent: leave it). Turning the signature on sends
// this machine's key unless the record already holds one; without a key
// nothing is sent.
Result<WalletGuardInfo, MoneyError> set(std::optional<bool> buyingOff, std::optional<bool> osAuth);

// Nothing: the request may go on, perhaps with the signature items added to
// `params`. A reply: the refusal to return in its place.
std::optional<ControlReply> beforePayment(const QString& op, Engine::Items& params);

// The signed message: "nv-pay/1", the challenge, the op, then one
// "name=base64url(value)" line per signed parameter in name order. Nothing when
// a signed name is not lower-case letters, digits and underscores (1 to 64).
std::optional<QByteArray> message(const QString& challenge, const QString& op, const Engine::Items& params);

// Whether this machine's key must reach the engine through an install run.
bool needsKeyUpdate(const std::optional<WalletGuardInfo>& info, const std::optional<QString>& mine,
                    qint64 engineVersion);

// The reply a refusal takes: status 200, {"ok": false, "code", "error"}.
ControlReply refusal(const QString& code);

// A root-registered key stood in the way: the flag is raised at once, and on
// the GUI thread the buying guard desk takes it and asks for an engine update.
void sawRootKeyRefusal();
bool takeRootKeyRefusal();

} // namespace nv::BuyingGuard
