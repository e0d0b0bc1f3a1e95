// A payment signer for tests: a P-256 key made in the test, a confirmation
// the test decides, and a count of the prompts.
#pragma once

#include "core/crypto/Crypto.h"
#include "core/crypto/P256.h"
#include "platform/PaymentSigner.h"

namespace nv::test {

class FakePaymentSigner final : public platform::PaymentSigner {
public:
    FakePaymentSigner() : m_key(crypto::p256::newPrivateKey()) {}

    bool isAvailable() const override { return true; }
    std::optional<QString> publicKey() override
    {
        const auto point = crypto::p256::publicKey(m_key);
        if (!point)
            return std::nullopt;
        return QString::fromLatin1(crypto::base64Url(*point));
    }
    std::optional<QByteArray> sign(const QByteArray& message, const QString& reason) override
    {
        ++prompts;
        lastReason = reason;
        lastMessage = message;
        if (!confirms)
            return std::nullopt;
        return crypto::p256::sign(m_key, message);
    }

    // Installs itself as the shared signer while it lives.
    void makeShared() { platform::PaymentSigner::setShared(this); }
    ~FakePaymentSigner() override
    {
        if (&platform::PaymentSigner::shared() == this)
            platform::PaymentSigner::setShared(nullptr);
    }

    bool confirms = true;
    int prompts = 0;
    QString lastReason;
    QByteArray lastMessage;

private:
    QByteArray m_key;
};

} // namespace nv::test
