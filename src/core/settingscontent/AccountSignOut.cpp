/*
 * Hands the request to a background task and, when the reply lands, updates the protection state
 * first and shows the toast second.
 */
#include "core/settingscontent/AccountSignOut.h"

#include "core/account/AccountError.h"
#include "core/account/EngineAccount.h"
#include "core/base/Async.h"
#include "core/kit/NVToastCenter.h"
#include "core/l10n/NVText.h"
#include "core/protection/GuardState.h"

#include <QPointer>

namespace nv::AccountSignOut {

ControlReply logout()
{
    return Engine::accountAction(QStringLiteral("logout"), {});
}

void run(GuardState& state, NVToastCenter& toasts, Send send)
{
    // Either object may be destroyed while the request runs. A QPointer then turns null, so the
    // callback tests each one before use, and a missing guard does not stop the toast.
    QPointer<GuardState> guard(&state);
    QPointer<NVToastCenter> centre(&toasts);
    inBackground(&state, std::move(send), [guard, centre](const ControlReply& reply) {
        NVToast toast;
        if (reply.ok()) {
            if (guard)
                guard->noteSignedOut();
            toast.lead = tr(QStringLiteral("mac.set.signedOut"));
            toast.text = tr(QStringLiteral("mac.set.stillOn"));
        } else {
            toast.glyph = NVStateGlyphKind::warning;
            toast.lead = tr(QStringLiteral("mac.set.stillSignedIn"));
            toast.text = reply.failure(false).message;
        }
        if (centre)
            centre->show(toast);
    });
}

} // namespace nv::AccountSignOut
