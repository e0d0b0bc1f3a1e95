// Wallet replies come from the server through the engine: any bytes there
// must decode to a record or to nothing, never crash or overflow.
#include "FuzzInput.h"
#include "core/engine/ControlReply.h"
#include "core/money/IntentPaid.h"
#include "core/money/MoneyRow.h"
#include "core/money/MoneySpent.h"
#include "core/money/NVPurchaseInfo.h"
#include "core/money/NVSpendReturn.h"
#include "core/money/PricedItem.h"
#include "core/money/PricingInfo.h"
#include "core/money/WalletInfo.h"
#include "core/wallet/MoneyError.h"
#include "core/wallet/WalletGuardInfo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QJsonObject o = nv::fuzz::objectOf(nv::fuzz::bytesOf(data, size));
    if (const auto wallet = nv::WalletInfo::fromJson(o))
        (void)wallet->balanceText();
    (void)nv::PricingInfo::fromJson(o);
    (void)nv::PricedItem::fromJson(o);
    (void)nv::MoneyRow::fromJson(o);
    (void)nv::MoneyHistoryPage::fromReply(o);
    (void)nv::MoneySpent::fromJson(o);
    (void)nv::NVPurchaseInfo::fromJson(o);
    (void)nv::WalletGuardInfo::fromJson(o);
    (void)nv::MoneyError(nv::ControlReply{402, o});
    for (auto it = o.begin(); it != o.end(); ++it) {
        (void)nv::IntentPaid::list(it.value());
        (void)nv::NVSpendReturn::list(it.value());
    }
    return 0;
}
