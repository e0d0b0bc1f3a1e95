/*
 * Fetches the adjust-my-limit switch and reads replies that carry it. adjustSwitch sends the
 * request and hands the reply to adjustAnswer, which works on a reply however it was obtained.
 * clockOffset is passed on to the switch's own reader.
 */
#include "core/account/EngineAdjust.h"

#include "core/base/JSONRead.h"

namespace nv::Engine {

AccountResult<NVAdjustSwitch> adjustSwitch(double clockOffset)
{
    auto answer = adjustAnswer(accountAction(QStringLiteral("adjustments"), {}), clockOffset);
    if (!answer.ok())
        return err(std::move(answer).error());
    // The decision is dropped here; a caller that needs it reads the reply with adjustAnswer.
    return answer.value().adjustments;
}

AccountResult<NVAdjustAnswer> adjustAnswer(const ControlReply& reply, double clockOffset)
{
    if (!reply.ok())
        return err(reply.failure(false));
    const auto adjustments = NVAdjustSwitch::fromJson(reply.json, clockOffset);
    if (!adjustments)
        return err(AccountError::make(QStringLiteral("unexpected"),
                                      QStringLiteral("The setting did not change. Try again in a minute.")));
    return NVAdjustAnswer{*adjustments, JSONRead::string(reply.json.value(QStringLiteral("decision")))};
}

} // namespace nv::Engine
