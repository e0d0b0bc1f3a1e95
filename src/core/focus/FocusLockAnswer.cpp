/*
 * Folds the result of a lock command into the protection store and returns either the end to show
 * or the failure text. take() runs first; toast() then formats the end it chose.
 */
#include "core/focus/FocusLockAnswer.h"

#include "core/base/Clock.h"
#include "core/kit/NVToastCenter.h"
#include "core/kit/V3Clock.h"
#include "core/kit/V3Words.h"
#include "core/l10n/QuobiStrings.h"
#include "core/protection/GuardState.h"

#include <QTimeZone>

namespace nv {

FocusLockAnswer FocusLockAnswer::take(GuardState& state, const EngineResult& result, const QDateTime& asked)
{
    if (result.ok && result.reply && result.reply->json.contains(QStringLiteral("focus"))) {
        const QJsonValue focus = result.reply->json.value(QStringLiteral("focus"));
        state.noteFocus(GuardState::focusUntil(focus, Clock::nowSeconds()), Clock::now());
    }
    // Runs after a failed command too, so the store is read again whatever the engine said.
    state.refresh();
    if (!result.ok)
        return {false, {}, result.output};
    // If 18:00 was asked for and the store now holds 19:00, the answer shows 19:00.
    return {true, state.focusUntil().value_or(asked), {}};
}

void FocusLockAnswer::toast(const QString& lang) const
{
    NVToast t;
    t.glyph = NVStateGlyphKind::check;
    // Meant for an ok answer only: a failed one carries a default, invalid end.
    t.text = V3Words{lang}.t(QStringLiteral("toast.locked"),
                             {QuobiStrings::Arg::text(V3Clock::hhmm(end, QTimeZone::systemTimeZone()))});
    NVToastCenter::shared().show(t);
}

} // namespace nv
