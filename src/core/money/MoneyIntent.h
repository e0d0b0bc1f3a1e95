// The server's priced intent to spend, answered before every payment: what is
// bought and how it is paid, the price with the balance before and after, a
// warning, the month so far, pass, deep-focus and exact-checkout facts, tax,
// and the notice's timing, with the moment (wall clock and uptime) it arrived.
#pragma once

#include "core/money/MoneyCurrency.h"
#include "core/money/NVSpendTiming.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <optional>

namespace nv {

struct MoneyIntent {
    static const QString kPayWallet;
    static const QString kPayExact;

    QString id;
    QString item = QStringLiteral("minutes.10");
    QString pay = kPayWallet;
    MoneyCurrency currency;
    qint64 priceMinor = 0;
    std::optional<qint64> balanceBeforeMinor;
    std::optional<qint64> balanceAfterMinor;
    std::optional<QString> warningTitle;
    std::optional<QString> warningText;
    qint64 monthSpentMinor = 0;
    qint64 monthMinutes = 0;
    std::optional<qint64> passN;
    std::optional<qint64> passMax;
    bool passClosesAfter = false;
    std::optional<QString> deepID;
    std::optional<QString> exactStore;
    std::optional<QString> exactRail;
    std::optional<qint64> exactUsdMinor;
    std::optional<qint64> gstMinor;
    NVSpendTiming timing;
    QDateTime receivedAt;
    double receivedUptime = 0;

    // None without an identifier.
    static std::optional<MoneyIntent> fromJson(const QJsonObject& reply, const QDateTime& received,
                                               double receivedUptime);

    bool operator==(const MoneyIntent&) const = default;
};

} // namespace nv
