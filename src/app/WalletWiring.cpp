/*
 * Registers the Wallet page with its sign-in and top-up sheets, supplies the limits sheet with its
 * refunds section, and clears the shared refund desk on a sign-out. The section and the sign-out
 * handler use the same TopupRefundDesk, so clearing it works whether or not a section is showing.
 */
#include "app/WalletWiring.h"

#include "app/AppParts.h"
#include "core/protection/GuardState.h"
#include "core/wallet/TopupRefundDesk.h"
#include "core/wallet/WalletLimitsDesk.h"
#include "gui/account/SignInSheet.h"
#include "gui/design/NVAnnounce.h"
#include "gui/money/RechargeSheet.h"
#include "gui/money/TopupRefundSection.h"
#include "gui/money/WalletLimitsSheet.h"
#include "gui/money/WalletScreen.h"
#include "gui/shell/NVPages.h"

#include <QApplication>

namespace nv::WalletWiring {

void wire(AppParts& parts)
{
    WalletLimitsDesk::shared().setAnnouncer([](const QString& text) { NVAnnounce::polite(text); });
    WalletLimitsSheet::setRefundsMaker([](GuardState& state, QWidget* parent) -> QWidget* {
        return new TopupRefundSection(state, TopupRefundDesk::shared(), parent);
    });
    // A sign-out forgets the account's refunds, wherever the section is.
    GuardState* guard = &parts.guard;
    // Holds the link state last seen. Linked to unlinked clears the desk; unlinked to linked is
    // only recorded.
    auto linked = std::make_shared<bool>(guard->account().linked);
    QObject::connect(guard, &GuardState::changed, &TopupRefundDesk::shared(), [guard, linked] {
        const bool now = guard->account().linked;
        if (*linked && !now)
            TopupRefundDesk::shared().clear();
        *linked = now;
    });
    NVPages::setPage(NVDestination::wallet, [](GuardState& g) {
        WalletScreen::Sheets sheets;
        // The callbacks keep a pointer to the GuardState, which therefore has to outlive the
        // screen; main declares it before the window.
        sheets.signIn = [guard = &g] { SignInSheet::present(guard, QApplication::activeWindow()); };
        sheets.topup = [guard = &g](const RechargeRequest& request, QWidget* over) -> QWidget* {
            return RechargeSheet::open(*guard, request, over);
        };
        return new WalletScreen(g, sheets);
    });
}

} // namespace nv::WalletWiring
