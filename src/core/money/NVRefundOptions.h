// The "refund-options" answer: the length of the refund window, the paid
// top-ups that may be given back, and the stores that refund their own sales.
#pragma once

#include "core/money/NVRefundTopup.h"
#include "core/money/NVStoreRefund.h"

#include <QJsonObject>
#include <QList>

#include <optional>

namespace nv {

struct NVRefundOptions {
    static constexpr qint64 kDefaultWindowDays = 14;
    // Lists from outside are capped: the reader keeps the first 200 top-ups
    // and the first 200 stores of a reply (a refund window of a few weeks
    // lists far fewer) and leaves the rest out.
    static constexpr qsizetype kMaxEntries = 200;

    qint64 windowDays = kDefaultWindowDays;
    QList<NVRefundTopup> topups; // real-money ones only, in reply order
    QList<NVStoreRefund> stores;

    // None when "wallet" is missing or not an array.
    static std::optional<NVRefundOptions> fromJson(const QJsonObject& json);

    bool operator==(const NVRefundOptions&) const = default;
};

} // namespace nv
