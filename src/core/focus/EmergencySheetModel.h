// What the server's top-up suggestion sheet shows: one button per answer the
// prompt offers, in its order, under the keys the server reports back
// ("topup:0", "notNow:remind3Days", ...), the amounts that would pass the
// wallet's cap marked, cut into rows, and the cap, bonus, device and terms
// lines. Pure; rebuilt whenever the sheet's content is built.
#pragma once

#include "core/focus/V3Pricing.h"
#include "core/focus/V3PromptState.h"
#include "core/kit/V3Words.h"

#include <QList>

#include <optional>

namespace nv {

struct EmergencySheetModel {
    struct Button {
        QString key;
        QString label;
        bool overCap = false;
        bool operator==(const Button&) const = default;
    };

    static const QString kTopupPrefix;
    static const QString kRemindKey;

    QString title;
    QString text;
    std::optional<QString> deviceLine;
    QString termsLine;
    std::optional<QString> bonusLine;
    QList<Button> buttons;
    QList<QList<Button>> rows;
    QString mode;
    std::optional<QString> capLine;

    EmergencySheetModel(const V3Words& w, const V3PromptState& state, const V3Pricing& pricing,
                        const std::optional<qint64>& balanceMinor, qint64 capMinor);

    // The offer index of a "topup:" key: an optional sign, then decimal
    // digits only; none for any other key, an empty or non-numeric rest, or
    // a number too large for an integer.
    static std::optional<qint64> topupIndex(const QString& key);
    // The offer a "topup:" key names in this list, if it lies within it.
    static std::optional<V3PromptState::Offer> offer(const QString& key, const QList<V3PromptState::Offer>& offers);

    bool operator==(const EmergencySheetModel&) const = default;
};

} // namespace nv
