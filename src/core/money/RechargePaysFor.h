// What a top-up amount would pay for, told on the top-up sheet: about how
// many minutes of opening at the ten-minute price, how many deep-focus breaks
// along the break's price ladder, and how many scrolling passes.
#pragma once

#include "core/money/MoneyCurrency.h"
#include "core/money/PricingInfo.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace nv {

struct RechargePaysFor {
    struct Line {
        QString icon; // a picture name
        QString text;
        bool operator==(const Line&) const = default;
    };

    static constexpr qint64 kMaxBreaks = 99;

    QString title;
    QList<Line> lines;

    // None for an amount of 0 or less, or when no line applies.
    static std::optional<RechargePaysFor> make(qint64 amountMinor, const PricingInfo& pricing,
                                               const MoneyCurrency& currency, const QString& language);
    // The catalog's plural entry when it knows the key in English (the count
    // as a number, the rest of `args` as texts), else the key's ".one" or
    // ".other" form with every argument as a text. `args` starts with the
    // count's digits.
    static QString counted(const QString& key, qint64 count, const QStringList& args, const QString& language);
    // Breaks along a ladder whose last price repeats, at most kMaxBreaks.
    static qint64 breaksFor(qint64 amountMinor, const QList<qint64>& ladder);

    bool operator==(const RechargePaysFor&) const = default;
};

} // namespace nv
