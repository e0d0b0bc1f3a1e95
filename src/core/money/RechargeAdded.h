// The money-added view of the top-up sheet: how much arrived, the bonus, and
// the balance now. The amount is claimed only from a paid purchase; without
// one it is never more than the balance actually rose.
#pragma once

#include "core/money/MoneyCurrency.h"
#include "core/money/NVPurchaseInfo.h"

#include <QString>

#include <optional>

namespace nv {

struct RechargeAdded {
    QString title;
    std::optional<QString> bonus;
    QString balance;

    // `paid` is the purchase when it was read as paid; `answered` whether a
    // pending purchase was read at all; `price` the item's price.
    static RechargeAdded make(const std::optional<NVPurchaseInfo>& paid, bool answered, qint64 price, qint64 before,
                              qint64 after, const MoneyCurrency& currency, const QString& language);

    bool operator==(const RechargeAdded&) const = default;
};

} // namespace nv
