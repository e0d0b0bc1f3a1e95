// The "refund-topup" answer: whether the money went back at once (else the
// server took the refund as a request), with the amount and currency it names.
#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

namespace nv {

struct NVTopupRefundAnswer {
    bool refunded = false;
    std::optional<qint64> amountMinor;
    std::optional<QString> currency;

    // Never fails.
    static NVTopupRefundAnswer fromJson(const QJsonObject& json);

    bool operator==(const NVTopupRefundAnswer&) const = default;
};

} // namespace nv
