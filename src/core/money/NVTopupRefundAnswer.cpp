/*
 * Reads the status and the amount independently of each other, so an answer may carry either one
 * alone.
 */
#include "core/money/NVTopupRefundAnswer.h"

#include "core/base/JSONRead.h"

namespace nv {

NVTopupRefundAnswer NVTopupRefundAnswer::fromJson(const QJsonObject& json)
{
    NVTopupRefundAnswer a;
    // A missing status compares unequal, which leaves `refunded` false.
    a.refunded = JSONRead::string(json.value(QStringLiteral("status"))) == u"refunded";
    const QJsonValue refunded = json.value(QStringLiteral("refunded"));
    if (refunded.isObject()) {
        const QJsonObject o = refunded.toObject();
        a.amountMinor = JSONRead::int_(o.value(QStringLiteral("amount_minor")));
        a.currency = JSONRead::string(o.value(QStringLiteral("currency")));
    }
    return a;
}

} // namespace nv
