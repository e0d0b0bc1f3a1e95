// The engine's priced offer for one focus spend (a deep-focus break or a
// scrolling pass): a face over MoneyIntent with the deep-focus facts.
#pragma once

#include "core/focus/V3Pricing.h"
#include "core/money/MoneyIntent.h"

#include <QJsonObject>

#include <optional>

namespace nv {

struct V3Intent {
    MoneyIntent money;
    std::optional<qint64> deepStep;
    bool iphoneKeepsRunning = false;
    std::optional<qint64> exactLocalMinor;

    // None unless the object holds "intent_id", "item" and a number under
    // "price"."minor" (in its "intent" member or at the top).
    static std::optional<V3Intent> from(const QJsonObject& reply, const QDateTime& received = {},
                                        double receivedUptime = 0);

    const QString& id() const { return money.id; }
    const QString& pay() const { return money.pay; }
    bool isExact() const { return money.pay == MoneyIntent::kPayExact; }
    qint64 priceMinor() const { return money.priceMinor; }
    const std::optional<qint64>& balanceBeforeMinor() const { return money.balanceBeforeMinor; }
    const std::optional<qint64>& balanceAfterMinor() const { return money.balanceAfterMinor; }
    QString warningTitle() const { return money.warningTitle.value_or(QString()); }
    qint64 monthSpentMinor() const { return money.monthSpentMinor; }
    qint64 monthMinutes() const { return money.monthMinutes; }
    const std::optional<QString>& exactRail() const { return money.exactRail; }
    const std::optional<qint64>& exactUsdMinor() const { return money.exactUsdMinor; }

    // The price as shown on the notice.
    QString priceText(const V3Pricing& pricing, const QString& lang) const;

    bool operator==(const V3Intent&) const = default;
};

} // namespace nv
