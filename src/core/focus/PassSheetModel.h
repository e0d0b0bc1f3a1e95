// What the pass picker shows, as finished texts: the heading with today's
// count, the lengths on sale with their prices and whether each may be
// bought now (the pass lock, a running Focus Lock and the spending limits
// decide), the rules, and the two buttons. Rebuilt from the focus desk on
// every redraw; pure.
#pragma once

#include "core/focus/V3Limits.h"
#include "core/focus/V3Pricing.h"
#include "core/focus/V3ScrollState.h"
#include "core/kit/V3Words.h"

#include <QDateTime>
#include <QList>
#include <QStringList>
#include <QTimeZone>

#include <optional>

namespace nv {

struct PassSheetModel {
    struct Option {
        QString id;
        qint64 minutes = 0;
        qint64 priceMinor = 0;
        QString minutesText;
        QString unit;
        QString ofScrolling;
        QString priceText;
        bool enabled = false;
        bool operator==(const Option&) const = default;
    };

    QString title;
    QString sub;
    std::optional<QString> closedLine;
    QList<Option> options;
    std::optional<QString> note;
    QStringList rules;
    std::optional<QString> picked;
    QString continueTitle;
    QString notNowTitle;
    bool canContinue = false;

    // `focusLock`: the end of the Focus Lock the protection state knows; one
    // that runs closes the picker as the pass lock does, in its own words.
    PassSheetModel(const V3Words& w, const V3Pricing& pricing, const V3ScrollState& scroll,
                   const std::optional<V3Limits>& limits, const std::optional<QString>& picked, const QDateTime& now,
                   const QTimeZone& tz, const std::optional<QDateTime>& focusLock = std::nullopt);

    // The option with that id, if the model offers it.
    std::optional<Option> option(const std::optional<QString>& id) const;

    bool operator==(const PassSheetModel&) const = default;
};

} // namespace nv
