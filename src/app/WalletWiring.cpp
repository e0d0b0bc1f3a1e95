#include "app/WalletWiring.h"

#include "app/AppParts.h"
#include "core/wallet/WalletLimitsDesk.h"
#include "gui/account/SignInSheet.h"
#include "gui/design/NVAnnounce.h"
#include "gui/money/WalletScreen.h"
#include "gui/shell/NVPages.h"

#include <QApplication>

namespace nv::WalletWiring {

void wire(AppParts&)
{
    WalletLimitsDesk::shared().setAnnouncer([](const QString& text) { NVAnnounce::polite(text); });
    NVPages::setPage(NVDestination::wallet, [](GuardState& g) {
        WalletScreen::Sheets sheets;
        sheets.signIn = [guard = &g] { SignInSheet::present(guard, QApplication::activeWindow()); };
        return new WalletScreen(g, sheets);
    });
}

} // namespace nv::WalletWiring
