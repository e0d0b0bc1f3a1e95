/*
 * Changes one spending limit at a time and words the result. choose skips a pick that would change
 * nothing, otherwise sends it through the store with the other limit kept. The callback frees the
 * desk, sets the status, signals and announces it, then reloads the wallet before the caller's
 * done runs.
 */
#include "core/wallet/WalletLimitsDesk.h"

#include "core/l10n/NVLanguage.h"
#include "core/l10n/NVText.h"
#include "core/money/MoneyDates.h"
#include "core/wallet/MoneyStore.h"

namespace nv {

WalletLimitsDesk::WalletLimitsDesk(MoneyStore& store, QObject* parent) : QObject(parent), m_store(store) {}

WalletLimitsDesk& WalletLimitsDesk::shared()
{
    static WalletLimitsDesk* desk = new WalletLimitsDesk(MoneyStore::shared());
    return *desk;
}

void WalletLimitsDesk::choose(Kind kind, qint64 minor, const WalletInfo& wallet, std::function<void()> done)
{
    // Shared by the early returns and the reload, so done, when given, is called on those paths
    // alike.
    const auto finish = [done] {
        if (done)
            done();
    };
    if (m_busy || !wallet.walletActive)
        return finish();
    const bool day = kind == Kind::day;
    const WalletLimits& l = wallet.limits;
    const qint64 inForce = day ? l.dayInForce() : l.monthInForce();
    // With 500 in force and a raise to 1000 waiting, picking 500 is still sent; without the
    // waiting raise it is not.
    const bool raiseWaits = day ? l.pendingDayAt.has_value() : l.pendingAt.has_value();
    // Picking the amount in force sends nothing, unless it may undo a waiting raise.
    if (minor == inForce && !raiseWaits)
        return finish();

    const LimitChange change = LimitChange::set(minor);
    const MoneyCurrency currency = wallet.currency;
    m_busy = true;
    Q_EMIT changed();
    // The limit that was not picked goes as keep().
    m_store.setLimits(day ? change : LimitChange::keep(), day ? LimitChange::keep() : change,
                      [this, day, currency, finish](const Result<WalletLimits, MoneyError>& got) {
        m_busy = false;
        if (!got.ok()) {
            const MoneyError& e = got.error();
            m_status = e.code == u"bad_limit" ? nv::tr(QStringLiteral("settings.spendNote2"))
                                              : nv::tr(QStringLiteral("spend.failedNothingTaken"), e.message);
        } else {
            const WalletLimits& now = got.value();
            const auto& waiting = day ? now.pendingDayLimitMinor : now.pendingLimitMinor;
            const auto& at = day ? now.pendingDayAt : now.pendingAt;
            // A raise is told as waiting only when both its amount and its date are there;
            // otherwise the limit now in force is named.
            if (waiting && at)
                m_status = nv::tr(QStringLiteral("toast.spendRaise"), currency.text(*waiting),
                                  MoneyDates::dayMonth(*at, NVLanguage::current()));
            else
                m_status = nv::tr(QStringLiteral("toast.spendLower"),
                                  currency.text(day ? now.dayInForce() : now.monthInForce()));
        }
        Q_EMIT changed();
        if (m_announce)
            m_announce(m_status);
        // Reloads after a refusal too, so the wallet shown matches the server's again.
        m_store.load(true, finish);
    });
}

} // namespace nv
