#include "core/focus/FocusLockAnswer.h"

#include "core/base/Clock.h"
#include "core/protection/GuardState.h"

namespace nv {

FocusLockAnswer FocusLockAnswer::take(GuardState& state, const EngineResult& result, const QDateTime& asked)
{
    if (result.ok && result.reply && result.reply->json.contains(QStringLiteral("focus"))) {
        const QJsonValue focus = result.reply->json.value(QStringLiteral("focus"));
        state.noteFocus(GuardState::focusUntil(focus, Clock::nowSeconds()), Clock::now());
    }
    state.refresh();
    if (!result.ok)
        return {false, {}, result.output};
    return {true, state.focusUntil().value_or(asked), {}};
}

} // namespace nv
