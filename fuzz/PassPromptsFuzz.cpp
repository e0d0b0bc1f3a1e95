// The server's prompts, the price list and the state file's passes become
// the pass and prompt sheets' texts: any bytes there must give texts or
// nothing, never crash or overflow (indexes of "topup:" keys, pass clocks and
// lock times from outside included).
#include "FuzzInput.h"
#include "core/focus/EmergencySheetModel.h"
#include "core/focus/KeepBannerModel.h"
#include "core/focus/PassEndModel.h"
#include "core/focus/PassRowModel.h"
#include "core/focus/PassSheetModel.h"
#include "core/focus/V3PassEndView.h"

#include <QJsonArray>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QJsonObject o = nv::fuzz::objectOf(nv::fuzz::bytesOf(data, size));
    const nv::V3Words w{QStringLiteral("en")};
    const QDateTime now = QDateTime::fromSecsSinceEpoch(1'772'704'800, QTimeZone::utc());
    const QTimeZone tz = QTimeZone::utc();
    const nv::V3PromptState prompt = nv::V3PromptState::from(o);
    const nv::V3ScrollState scroll = nv::V3ScrollState::from(o, double(now.toSecsSinceEpoch()));
    const std::optional<nv::V3Pricing> pricing = nv::V3Pricing::from(o);
    const std::optional<nv::V3Limits> limits = nv::V3Limits::fromWallet(o);
    for (const auto& b : prompt.sheet.buttons)
        (void)nv::EmergencySheetModel::offer(b.id, prompt.sheet.offers);
    (void)nv::PassRowModel::running(scroll, pricing, now, tz, w);
    (void)nv::PassRowModel::make(pricing, scroll, limits, now, tz, w);
    (void)nv::KeepBannerModel::make(prompt, pricing, {}, std::nullopt, now, w);
    if (!pricing)
        return 0;
    (void)nv::EmergencySheetModel(w, prompt, *pricing, limits->balanceMinor, pricing->info.balanceCapMinor);
    (void)nv::PassSheetModel(w, *pricing, scroll, limits, std::nullopt, now, tz);
    if (const auto ended = nv::V3PassEndView::derive(scroll, *pricing, limits, now, tz))
        (void)nv::PassEndModel::make(*ended, *pricing, limits, tz, w);
    return 0;
}
