// What the spend sheet's picker shows, as finished texts: the heading, the
// balance line, one option per priced minutes item with whether it can be
// chosen now, and notes on a price floor or a reached spending limit; the
// line under the picker; and the sentence for a refused spend. Pure.
#pragma once

#include "core/money/MoneyCurrency.h"
#include "core/money/PricingInfo.h"
#include "core/money/WalletInfo.h"
#include "core/wallet/MoneyError.h"

#include <QList>
#include <QString>

#include <optional>

namespace nv {

struct SpendOptionData {
    QString item;
    qint64 minutes = 0;
    qint64 minor = 0;
    QString label;
    QString price;
    bool enabled = false;
    QString accessibleName;

    bool operator==(const SpendOptionData&) const = default;
};

struct SpendPickData {
    QString heading;
    QString have;
    QList<SpendOptionData> options;
    std::optional<QString> floorNote;
    std::optional<QString> limitNote;

    // The picker's heading, which also names the sheet's window: "How long should YouTube open?"
    static QString headingFor(const QString& appName, const QString& language);
    static SpendPickData make(const QString& target, const QString& appName, const std::optional<WalletInfo>& wallet,
                              const std::optional<PricingInfo>& pricing, const std::optional<MoneyError>& error,
                              const QString& language);
    static QString how(const std::optional<SpendOptionData>& chosen, const std::optional<WalletInfo>& wallet,
                       const QString& language);
    static QString refusal(const MoneyError& error, const MoneyCurrency& currency, const QString& language);

    // A price passes a limit when the limit is positive and what was spent
    // plus the price lies above it; spending exactly up to the limit is allowed.
    static bool passesLimit(qint64 limit, qint64 spent, qint64 price);
    // The day or the month limit in force.
    static bool passesLimits(const WalletLimits& limits, qint64 price);
    // The note under priced options when a limit is reached or some price passes one.
    static std::optional<QString> limitNoteFor(const WalletLimits& limits, const MoneyCurrency& currency,
                                               const QList<PricedItem>& items, const QString& language);

    bool operator==(const SpendPickData&) const = default;
};

} // namespace nv
