/*
 * Sends one of two requests, shield off or shield on, through the same run() so that both share
 * the busy flag and the handling of the reply. The request runs in the background. Its callback
 * frees the desk, refreshes the GuardState if that still exists and shows a toast.
 */
#include "core/settingsdesks/ShieldOffDesk.h"

#include "core/base/Async.h"
#include "core/kit/NVToastCenter.h"
#include "core/l10n/NVText.h"
#include "core/protection/GuardState.h"
#include "core/settingsdesks/EngineRemovalShield.h"

#include <QCoreApplication>
#include <QPointer>

namespace nv {

ShieldOffDesk::Backend ShieldOffDesk::liveBackend()
{
    return {[] { return Engine::removalShieldOff(); }, [] { return Engine::removalShieldOn(); }};
}

ShieldOffDesk::ShieldOffDesk(Backend backend, QObject* parent)
    : QObject(parent), m_backend(std::move(backend))
{
}

ShieldOffDesk& ShieldOffDesk::shared()
{
    // The application object becomes the parent and deletes the desk at its own end, so the first
    // call belongs after that object is created.
    static ShieldOffDesk* desk = new ShieldOffDesk(liveBackend(), QCoreApplication::instance());
    return *desk;
}

void ShieldOffDesk::setBusy(bool busy)
{
    if (m_busy == busy)
        return;
    m_busy = busy;
    Q_EMIT changed();
}

void ShieldOffDesk::turnOff(GuardState& state)
{
    run(state, true);
}

void ShieldOffDesk::keepOn(GuardState& state)
{
    run(state, false);
}

void ShieldOffDesk::run(GuardState& state, bool off)
{
    // A second press of either kind is dropped, not queued, while a request is out.
    if (m_busy)
        return;
    setBusy(true);
    QPointer<GuardState> guard(&state);
    inBackground(this, off ? m_backend.off : m_backend.on, [this, guard, off](const ControlReply& reply) {
        setBusy(false);
        if (guard)
            guard->refresh();
        NVToast toast;
        if (reply.ok()) {
            // An accepted turn-off shows the pending glyph and a second line, while keeping the
            // shield on shows a check and no second line.
            toast.glyph = off ? NVStateGlyphKind::pending : NVStateGlyphKind::check;
            toast.lead = nv::tr(off ? QStringLiteral("mac.shield.offAskedLead") : QStringLiteral("mac.shield.keptLead"));
            toast.text = off ? nv::tr(QStringLiteral("mac.shield.offSub")) : QString();
        } else {
            toast.glyph = NVStateGlyphKind::warning;
            // The server's own message comes first, and the general failure text appears only when
            // the reply has none.
            toast.text = reply.serverMessage().value_or(nv::tr(QStringLiteral("mac.shield.failed")));
        }
        NVToastCenter::shared().show(toast);
    });
}

} // namespace nv
