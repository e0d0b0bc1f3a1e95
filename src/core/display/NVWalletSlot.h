// What the wallet part of a sector card offers: pay from the wallet (with
// the first price that can be paid and the balance), a message, a sign-in
// button, or nothing; and the rule that decides it.
#pragma once

#include "core/account/WalletAvailability.h"
#include "core/money/PricingInfo.h"

#include <QString>

#include <optional>

namespace nv {

struct NVWalletSlot {
    enum class Kind { use, message, signIn, hidden };

    Kind kind = Kind::hidden;
    QString from;    // use: the price text, empty when nothing can be bought now
    QString balance; // use
    QString text;    // message

    static NVWalletSlot use(const QString& from, const QString& balance) { return {Kind::use, from, balance, {}}; }
    static NVWalletSlot message(const QString& text) { return {Kind::message, {}, {}, text}; }
    static NVWalletSlot signIn() { return {Kind::signIn, {}, {}, {}}; }
    static NVWalletSlot hidden() { return {}; }

    // The offer for a target ("yt", "ig", "vert" or "site:<domain>"), with
    // its texts in `language` (the availability's own message excepted).
    static NVWalletSlot make(const WalletAvailability& availability, const std::optional<PricingInfo>& pricing,
                             const QString& target, const QString& language);

    bool operator==(const NVWalletSlot&) const = default;
};

} // namespace nv
