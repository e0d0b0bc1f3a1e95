// The wallet operations over the engine's "wallet" action. Holds no state but
// the road its requests take, so one reader serves the engine and any replies.
#pragma once

#include "core/engine/ControlReply.h"
#include "core/engine/Engine.h"
#include "core/wallet/MoneyBackend.h"

#include <QUrl>

#include <functional>

namespace nv {

class LiveMoneyBackend final : public MoneyBackend {
public:
    // Sends one wallet op and gives back its reply; blocking.
    using Send = std::function<ControlReply(const QString& op, const Engine::Items& items)>;

    explicit LiveMoneyBackend(Send send = {});

    Result<WalletInfo, MoneyError> wallet() override;
    Result<PricingInfo, MoneyError> pricing() override;
    Result<MoneyHistoryPage, MoneyError> history(const std::optional<QString>& before) override;
    Result<NVPurchaseInfo, MoneyError> purchase(const QString& id) override;
    Result<TopupCheckout, MoneyError> topup(const QString& item, const std::optional<QString>& state) override;
    Result<MoneySpent, MoneyError> spend(const QString& intent) override;
    Result<ExactCheckout, MoneyError> exact(const QString& intent) override;
    Result<WalletLimits, MoneyError> limits(LimitChange day, LimitChange month) override;
    Result<RefundResult, MoneyError> refund(const QString& purchase) override;

private:
    template <typename T, typename Read>
    Result<T, MoneyError> run(const QString& op, const Engine::Items& items, Read read);

    Send m_send;
};

namespace Engine {
// https with a host, or http on localhost or 127.0.0.1; nothing else opens.
bool checkoutURLAllowed(const QUrl& url);
} // namespace Engine

} // namespace nv
