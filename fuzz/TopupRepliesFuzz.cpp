// The top-up refund replies and a refused top-up come from the server through
// the engine: any bytes there must read as records or nothing, and every
// refusal must map to a problem card, never crash or overflow.
#include "FuzzInput.h"
#include "core/engine/ControlReply.h"
#include "core/money/NVRefundCopy.h"
#include "core/money/NVRefundOptions.h"
#include "core/money/NVTopupRefundAnswer.h"
#include "core/wallet/EngineRefunds.h"
#include "core/wallet/MoneyError.h"
#include "core/wallet/TopupProblem.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QJsonObject o = nv::fuzz::objectOf(nv::fuzz::bytesOf(data, size));
    const QDateTime now = QDateTime::fromSecsSinceEpoch(1767225600, Qt::UTC);
    if (const auto options = nv::NVRefundOptions::fromJson(o)) {
        for (const nv::NVRefundTopup& t : options->topups) {
            (void)t.openForRefund(now);
            (void)nv::NVRefundCopy::title(t, QStringLiteral("en"));
            (void)nv::NVRefundCopy::lines(t, now, QStringLiteral("en"));
        }
        for (const nv::NVStoreRefund& s : options->stores)
            (void)s.stepKeys();
    }
    (void)nv::NVTopupRefundAnswer::fromJson(o);
    (void)nv::Engine::refundOptionsFrom(nv::ControlReply{200, o});
    (void)nv::Engine::refundTopupFrom(nv::ControlReply{200, o});
    const nv::MoneyError refusal(nv::ControlReply{200, o});
    (void)nv::TopupProblem::make(refusal, nv::MoneyCurrency{}, QStringLiteral("en"), now);
    return 0;
}
