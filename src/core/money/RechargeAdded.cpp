/*
 * Splits the money that arrived into amount and bonus, then words both with the new balance. A
 * paid purchase with a positive credit decides the split; otherwise the rise of the balance does.
 */
#include "core/money/RechargeAdded.h"

#include "core/l10n/NVText.h"

#include <QtNumeric>

#include <algorithm>

namespace nv {

RechargeAdded RechargeAdded::make(const std::optional<NVPurchaseInfo>& paid, bool answered, qint64 price,
                                  qint64 before, qint64 after, const MoneyCurrency& currency, const QString& language)
{
    qint64 rise = 0;
    // A fallen balance, or a difference past 64 bits, counts as no rise.
    if (qSubOverflow(after, before, &rise) || rise < 0)
        rise = 0;
    qint64 amount = 0;
    qint64 bonus = 0;
    if (paid && paid->creditMinor > 0) {
        amount = paid->creditMinor;
        bonus = paid->bonusMinor;
    } else if (answered) {
        amount = rise;
    } else {
        // Nothing says what was paid: the price, unless less arrived.
        amount = std::min(price, rise);
        bonus = rise - amount;
    }
    RechargeAdded a;
    a.title = nv::tr(QStringLiteral("recharge.addedMoney"), currency.text(amount), inLanguage(language));
    if (bonus >= 1)
        a.bonus = nv::tr(QStringLiteral("recharge.bonusAddedAmt"), u'+' + currency.text(bonus),
                         inLanguage(language));
    a.balance = nv::tr(QStringLiteral("recharge.addedText3"), currency.text(after), inLanguage(language));
    return a;
}

} // namespace nv
