// The focus screens' other engine answers: a priced offer for a break or a
// pass, the price group, the state file's open paid windows and the plain
// answer of every focus request. Each reads as a value or as nothing.
#include "FuzzInput.h"
#include "core/engine/ControlReply.h"
#include "core/focus/FocusReply.h"
#include "core/focus/V3Intent.h"
#include "core/focus/V3OpenGrant.h"
#include "core/focus/V3Pricing.h"
#include "core/kit/V3Group.h"

#include <QDateTime>
#include <QTimeZone>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QJsonObject o = nv::fuzz::objectOf(nv::fuzz::bytesOf(data, size));
    const QDateTime now = QDateTime::fromSecsSinceEpoch(1'772'704'800, QTimeZone::utc());
    const auto pricing = nv::V3Pricing::from(o);
    if (const auto intent = nv::V3Intent::from(o, now, 1234.5); intent && pricing) {
        (void)intent->priceText(*pricing, QStringLiteral("en"));
        (void)intent->priceText(*pricing, QStringLiteral("hi"));
    }
    (void)nv::V3OpenGrant::open(o, now);
    (void)nv::V3Group::fromJson(o);
    for (const int status : {0, 200, 409}) {
        const nv::FocusReply reply = nv::FocusReply::from(nv::ControlReply{status, o});
        (void)reply.value(QStringLiteral("code"));
    }
    for (auto it = o.begin(); it != o.end(); ++it) {
        (void)nv::V3Group::fromJson(it.value().toObject());
        (void)nv::V3OpenGrant::open(it.value().toObject(), now);
    }
    return 0;
}
