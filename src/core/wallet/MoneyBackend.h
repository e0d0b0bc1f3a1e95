// The wallet operations. Each blocks until the engine answers or the request
// times out, and gives its record or the refusal.
#pragma once

#include "core/base/Result.h"
#include "core/money/MoneyRow.h"
#include "core/money/MoneySpent.h"
#include "core/money/NVPurchaseInfo.h"
#include "core/money/PricingInfo.h"
#include "core/money/WalletInfo.h"
#include "core/money/WalletLimits.h"
#include "core/wallet/MoneyError.h"

#include <QString>

#include <optional>

namespace nv {

// MoneyStore::refund treats a missing balanceMinor as "not reported" and leaves the wallet's
// balance alone, whereas a reported 0 is applied as a balance of zero.
struct RefundResult {
    QString status;
    std::optional<qint64> removedMinor;
    std::optional<qint64> balanceMinor;
    bool operator==(const RefundResult&) const = default;
};

// What to do with one spending limit.
struct LimitChange {
    enum class Kind { Set, Keep, Remove };
    Kind kind = Kind::Keep;
    qint64 minor = 0; // for Set

    // set(0) is a change of kind Set with amount 0 and is not equal to remove(), so a reader must
    // look at kind before minor.
    static LimitChange set(qint64 minor) { return {Kind::Set, minor}; }
    static LimitChange keep() { return {Kind::Keep, 0}; }
    static LimitChange remove() { return {Kind::Remove, 0}; }
    bool operator==(const LimitChange&) const = default;
};

// MoneyStore calls these from background work, and a load, a refund and a purchase check can
// overlap, so an implementation must allow concurrent calls.
class MoneyBackend {
public:
    virtual ~MoneyBackend() = default;
    virtual Result<WalletInfo, MoneyError> wallet() = 0;
    virtual Result<PricingInfo, MoneyError> pricing() = 0;
    // An empty `before` asks for the first page; otherwise it is the nextBefore of the page read
    // last.
    virtual Result<MoneyHistoryPage, MoneyError> history(const std::optional<QString>& before) = 0;
    virtual Result<NVPurchaseInfo, MoneyError> purchase(const QString& id) = 0;
    virtual Result<TopupCheckout, MoneyError> topup(const QString& item, const std::optional<QString>& state) = 0;
    virtual Result<MoneySpent, MoneyError> spend(const QString& intent) = 0;
    virtual Result<ExactCheckout, MoneyError> exact(const QString& intent) = 0;
    virtual Result<WalletLimits, MoneyError> limits(LimitChange day, LimitChange month) = 0;
    virtual Result<RefundResult, MoneyError> refund(const QString& purchase) = 0;
};

} // namespace nv
