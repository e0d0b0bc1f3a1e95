// Price lists, limits and pass states as the engine writes them, for the
// tables of the pass and prompt models.
#pragma once

#include "core/focus/V3Limits.h"
#include "core/focus/V3Pricing.h"
#include "core/focus/V3ScrollState.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QTimeZone>

#include <ostream>

// Failures print the texts, not their code units.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace nv::test {

// 10:00 UTC on Thursday 5 March 2026.
inline QDateTime passNow()
{
    return QDateTime(QDate(2026, 3, 5), QTime(10, 0), QTimeZone::utc());
}

inline double passSeconds(const QDateTime& at)
{
    return double(at.toMSecsSinceEpoch()) / 1000.0;
}

// Rupees, passes of 15 and 30 minutes at ₹30 and ₹60, two top-ups; `extra`
// replaces members at the top.
inline V3Pricing passPricing(QJsonObject extra = {})
{
    QJsonObject o{{"rate_version", "t"},
                  {"group", QJsonObject{{"id", "india"}, {"currency", "INR"}, {"symbol", "₹"}, {"decimals", 2}}},
                  {"checkout", "razorpay"},
                  {"rules", QJsonObject{{"pass_max_per_day", 3}, {"pass_lock_days", 2}}},
                  {"items", QJsonArray{QJsonObject{{"item", "pass.30"}, {"kind", "pass"}, {"minutes", 30},
                                                   {"amount_minor", 6000}, {"pay", QJsonArray{"wallet", "exact"}}},
                                       QJsonObject{{"item", "pass.15"}, {"kind", "pass"}, {"minutes", 15},
                                                   {"amount_minor", 3000}, {"pay", QJsonArray{"wallet", "exact"}}},
                                       QJsonObject{{"item", "topup.100"}, {"kind", "topup"}, {"amount_minor", 10000}}}}};
    for (auto it = extra.begin(); it != extra.end(); ++it)
        o.insert(it.key(), it.value());
    return *V3Pricing::from(o);
}

inline V3Limits passLimits(QJsonObject limits, std::optional<qint64> balance = 50000,
                           std::optional<qint64> spendable = std::nullopt)
{
    QJsonObject wallet{{"limits", limits}};
    if (balance)
        wallet.insert("balance_minor", *balance);
    if (spendable)
        wallet.insert("spendable_minor", *spendable);
    return V3Limits::fromWallet(wallet);
}

inline V3ScrollState passScroll(QJsonObject scroll, const QDateTime& now = passNow())
{
    return V3ScrollState::from({{"scroll", scroll}}, passSeconds(now));
}

} // namespace nv::test
