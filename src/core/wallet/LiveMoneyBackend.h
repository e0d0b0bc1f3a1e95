// The wallet operations over the engine's "wallet" action. Holds no state.
#pragma once

#include "core/wallet/MoneyBackend.h"

#include <QUrl>

namespace nv {

class LiveMoneyBackend final : public MoneyBackend {
public:
    Result<WalletInfo, MoneyError> wallet() override;
    Result<PricingInfo, MoneyError> pricing() override;
    Result<MoneyHistoryPage, MoneyError> history(const std::optional<QString>& before) override;
    Result<NVPurchaseInfo, MoneyError> purchase(const QString& id) override;
    Result<TopupCheckout, MoneyError> topup(const QString& item, const std::optional<QString>& state) override;
    Result<MoneySpent, MoneyError> spend(const QString& intent) override;
    Result<ExactCheckout, MoneyError> exact(const QString& intent) override;
    Result<WalletLimits, MoneyError> limits(LimitChange day, LimitChange month) override;
    Result<RefundResult, MoneyError> refund(const QString& purchase) override;
};

namespace Engine {
// https with a host, or http on localhost or 127.0.0.1; nothing else opens.
bool checkoutURLAllowed(const QUrl& url);
} // namespace Engine

} // namespace nv
