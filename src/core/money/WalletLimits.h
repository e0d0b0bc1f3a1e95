// The wallet's spending limits: the ceilings that apply without a limit of
// the user's own, the user's limits and the changes waiting to apply, what was
// spent, and the options offered. Part of the wallet and the whole answer of
// the wallet's "limits" operation.
#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QList>

#include <optional>

namespace nv {

struct WalletLimits {
    qint64 dayCapMinor = 0;
    qint64 dayMaxMinor = 0;
    std::optional<qint64> dayLimitMinor;
    std::optional<qint64> pendingDayLimitMinor;
    std::optional<QDateTime> pendingDayAt;
    qint64 monthlyCapMinor = 0;
    qint64 monthlyMaxMinor = 0;
    std::optional<qint64> monthlyLimitMinor;
    std::optional<qint64> pendingLimitMinor;
    std::optional<QDateTime> pendingAt;
    qint64 spentTodayMinor = 0;
    qint64 spentMonthMinor = 0;
    std::optional<QDateTime> dayResetsAt;
    std::optional<QDateTime> monthResetsAt;
    QList<qint64> dayOptions;
    QList<qint64> monthOptions;

    WalletLimits() = default;
    // The default record when there is no object.
    explicit WalletLimits(const std::optional<QJsonObject>& json);

    // The limits in force: the user's own, else the ceiling.
    qint64 dayInForce() const { return dayLimitMinor.value_or(dayCapMinor); }
    qint64 monthInForce() const { return monthlyLimitMinor.value_or(monthlyCapMinor); }

    bool operator==(const WalletLimits&) const = default;
};

} // namespace nv
