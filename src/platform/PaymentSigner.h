// The payment key and the person's confirmation before a payment is signed.
// The key must be hardware-backed or gated by user presence; it is P-256 and
// its public half is the 65-byte uncompressed point.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace nv::platform {

class PaymentSigner {
public:
    virtual ~PaymentSigner() = default;
    // Whether this machine can keep a payment key at all.
    virtual bool isAvailable() const = 0;
    // Loads or makes the key; its public point in unpadded base64url (87
    // characters, beginning with "B"), or nothing when no key can be had.
    virtual std::optional<QString> publicKey() = 0;
    // Asks the person with `reason`, then signs; the raw 64-byte signature,
    // or nothing when the key is unusable or the person did not confirm.
    virtual std::optional<QByteArray> sign(const QByteArray& message, const QString& reason) = 0;

    // The signer in use; tests may replace it (nullptr restores the default).
    static PaymentSigner& shared();
    static void setShared(PaymentSigner* signer);
};

// This machine has no key store that keeps a key behind the person's
// confirmation, so it honestly has no key: a guarded payment is refused rather
// than signed with a weaker key.
class UnavailablePaymentSigner final : public PaymentSigner {
public:
    bool isAvailable() const override { return false; }
    std::optional<QString> publicKey() override { return std::nullopt; }
    std::optional<QByteArray> sign(const QByteArray&, const QString&) override { return std::nullopt; }
};

} // namespace nv::platform
