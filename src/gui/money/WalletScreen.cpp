/*
 * Connects the wallet content to the sheets it can open and to the router that carries requests
 * from other screens. Page actions come in as callbacks and lead to the open methods, each of
 * which does nothing while its own sheet exists. Requests through the router are taken when the
 * screen is shown, or at once if it is already visible, and reach openRecharge after a short
 * delay. The sheet pointers are the shared state: they clear themselves when a sheet is destroyed,
 * and that allows the next opening.
 */
#include "gui/money/WalletScreen.h"

#include "core/protection/GuardState.h"
#include "core/shell/AppRouter.h"
#include "core/wallet/BuyingGuardDesk.h"
#include "core/wallet/MoneyStore.h"
#include "gui/kit/NVStack.h"
#include "gui/money/SpendWarningSheet.h"
#include "gui/money/WalletContent.h"
#include "gui/money/WalletLimitsSheet.h"
#include "gui/money/WalletPageView.h"

#include <QTimer>

namespace nv {

WalletScreen::WalletScreen(GuardState& state, Sheets sheets, QWidget* parent)
    : QWidget(parent), m_state(state), m_sheets(std::move(sheets))
{
    setObjectName(QStringLiteral("wallet"));
    WalletContent::Actions actions;
    actions.onUse = [this](const QString& target) { openSpend(target); };
    actions.onRecharge = [this](const RechargeRequest& request) { openRecharge(request); };
    actions.onSignIn = [this] {
        if (m_sheets.signIn)
            m_sheets.signIn();
    };
    actions.go = [](NVDestination tab) { AppRouter::shared().setTab(tab); };
    actions.onLimits = [this] { openLimits(); };
    m_content = new WalletContent(state, MoneyStore::shared(), BuyingGuardDesk::shared(), std::move(actions), this);
    nvVStack(0, {}, this)->addWidget(m_content);

    // A request already waiting at construction is recorded as seen, so it does not count as a
    // change; showEvent picks it up instead.
    m_lastItemAsk = AppRouter::shared().wantsRechargeItem();
    connect(&AppRouter::shared(), &AppRouter::changed, this, [this] {
        const std::optional<QString> ask = AppRouter::shared().wantsRechargeItem();
        if (ask == m_lastItemAsk)
            return;
        // Stored before the request is taken, because taking it clears the router's value. Should
        // that signal a change in turn, the nested call records the empty value and finds nothing
        // to take, and the same item can be asked for again later.
        m_lastItemAsk = ask;
        // While the screen is hidden the request stays in the router until showEvent.
        if (isVisible())
            takeRechargeItem();
    });
}

void WalletScreen::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A plain "top up" request is answered by the page and its cards.
    AppRouter::shared().setWantsRecharge(false);
    takeRechargeItem();
}

void WalletScreen::takeRechargeItem()
{
    AppRouter& router = AppRouter::shared();
    const std::optional<QString> item = router.wantsRechargeItem();
    if (!item)
        return;
    // Taken whatever follows: one that meets a sheet is dropped.
    router.setWantsRechargeItem(std::nullopt);
    if (m_spend || m_recharge || router.spendSheetOpen())
        return;
    const std::optional<PricingInfo> pricing = m_state.moneyPricing();
    if (!pricing)
        return;
    // The amount comes from the current pricing, not from whoever asked, and an item that is not
    // on the list opens nothing.
    for (const PricedItem& found : pricing->topups()) {
        if (found.item != *item)
            continue;
        // A sheet may open during the 400 ms, so the check is made again when the timer fires.
        // With this as context, the call is dropped if the screen is destroyed first.
        QTimer::singleShot(kRequestDelayMs, this, [this, request = RechargeRequest{found.item, found.amountMinor}] {
            if (!m_recharge && !m_spend)
                openRecharge(request);
        });
        return;
    }
}

void WalletScreen::openSpend(const QString& target)
{
    if (m_spend)
        return;
    m_spend = openSpendSheet(target, window(), &m_state);
}

void WalletScreen::openRecharge(const RechargeRequest& request)
{
    if (m_recharge)
        return;
    if (m_sheets.topup) {
        // If the callback gives back null, m_recharge stays empty and the next request tries
        // again.
        m_recharge = m_sheets.topup(request, window());
        return;
    }
    topupInBrowser(request);
}

void WalletScreen::topupInBrowser(const RechargeRequest& request)
{
    // Without a top-up sheet the store opens the checkout page; a refusal shows as the page's use note.
    QPointer<WalletScreen> self(this);
    MoneyStore::shared().topup(request.item, std::nullopt, [self](const std::optional<MoneyError>& refused) {
        if (!self || !refused)
            return;
        if (WalletPageView* page = self->m_content->page())
            page->say(refused->message);
    });
}

void WalletScreen::openLimits()
{
    if (m_limits)
        return;
    auto* sheet = new WalletLimitsSheet(m_state, window());
    // Closing must delete the sheet, not just hide it: m_limits becomes null only on destruction,
    // and until then openLimits returns early.
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    m_limits = sheet;
    sheet->open();
}

} // namespace nv
